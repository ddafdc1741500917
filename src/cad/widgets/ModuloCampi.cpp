// The fields of a form that are typed into.
#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/widgets/Modulo.h"
#include "platform/Conversioni.h"
#include "platform/PagineCodici.h"
#include "platform/Testo.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QValidator>

namespace korvine {

namespace {

// Widths for `Larghezza`, in characters; they do not limit what can be typed.
constexpr int CifreIntero = 9;
constexpr int CifreReale = 12;
constexpr int CaratteriPercorso = 30;

// Rewrites the text in place, which the line edit then shows, and accepts everything: a small
// letter turns into a capital instead of being refused.
struct FiltroMaiuscole : QValidator {
    using QValidator::QValidator;
    State validate(QString& testo, int&) const override
    {
        testo = ConvertiMaiuscolo(testo);
        return Acceptable;
    }
};

/// Reads a numeric field, remembering the exact value behind the rounded text that it was given.
struct LettoreNumero {
    OpzioniNumero Opzioni;
    bool Intero = false;
    QString Etichetta; ///< as shown, which names the field in the complaint
    // `Presenta` sets these two together; `Leggi` relies on their being the text and the value of
    // the same call.
    QString TestoMostrato;
    double ValoreMostrato = 0;

    // With two decimals 3.14159 is shown as "3.14" while `ValoreMostrato` keeps all its digits.
    // Negative decimals give the shortest text that reads back as the same number.
    QString Presenta(double valore)
    {
        ValoreMostrato = valore;
        const int decimali = Opzioni.Decimali < 0 ? int{QLocale::FloatingPointShortest} : Opzioni.Decimali;
        return TestoMostrato = QString::number(valore, 'f', Intero ? 0 : decimali);
    }

    std::optional<double> Leggi(const QString& testo) const
    {
        std::optional<double> numero = Intero ? std::optional<double>(LeggiIntero(testo)) : LeggiMisura(testo);
        // The shown text stands for the exact value: "3.14" gives 3.14159 again, even after the
        // user has typed "3.1" and then put the 4 back.
        if (testo == TestoMostrato)
            numero = ValoreMostrato;
        return numero;
    }

    // The limits also hold for a value that nobody touched: a variable at 12 in a field that takes
    // 0 to 10 fails the check as it stands.
    std::optional<double> LeggiNeiLimiti(const QString& testo) const
    {
        const std::optional<double> numero = Leggi(testo);
        return numero && Opzioni.Limiti.Ammette(*numero) ? numero : std::nullopt;
    }

    // Meant for a text that `LeggiNeiLimiti` has refused. If it still reads as a number, only the
    // limits can be at fault; otherwise the field's own `Errore` goes before the general
    // complaint.
    QString Reclamo(const QString& testo) const
    {
        if (Leggi(testo))
            return ReclamoIntervallo(Etichetta, Opzioni.Limiti);
        return Opzioni.Errore ? TraduciStringa(Opzioni.Errore) : ReclamoNumero(Etichetta);
    }
};

/// Sets the property by which the theme marks a bad field.
void SegnaErrato(QWidget* controllo, bool errato)
{
    // Runs at every keystroke, so an unchanged mark must cost nothing; a property not yet set
    // reads as false.
    if (controllo->property("errato").toBool() == errato)
        return;
    controllo->setProperty("errato", errato);
    // A style does not look at a changed property by itself; polishing again makes it choose the
    // rules anew.
    controllo->style()->unpolish(controllo);
    controllo->style()->polish(controllo);
}

QComboBox* CreaTendinaLibera(const QStringList& testi)
{
    auto* tendina = new QComboBox;
    tendina->setEditable(true);
    // Enter must not add the typed text to the list, and without a completer typing "1" is not
    // filled out to an offered "10".
    tendina->setInsertPolicy(QComboBox::NoInsert);
    tendina->setCompleter(nullptr);
    tendina->addItems(testi);
    return tendina;
}

} // namespace

namespace {

/// The field's caption without its accelerator, its final colon and a short unit after it.
QString NomeCampo(QString campo)
{
    campo = campo.remove(u'&').trimmed();
    // How many characters follow the last colon, plain or full-width; -1 without a colon.
    const auto dopo = [&campo] {
        const qsizetype dove = std::max(campo.lastIndexOf(u':'), campo.lastIndexOf(u'\uFF1A'));
        return dove < 0 ? -1 : campo.size() - dove - 1;
    };
    // In "Distanza: m." three characters follow the colon, so four are cut and "Distanza" is left.
    // More than four, as in "Scala: metri", are taken for part of the name and stay.
    if (const qsizetype resto = dopo(); resto >= 0 && resto <= 4)
        campo.chop(resto + 1);
    while (campo.endsWith(u'=') || campo.endsWith(u' '))
        campo.chop(1);
    return campo;
}

} // namespace

QString ReclamoIntervallo(const QString& etichetta, const Intervallo& limiti)
{
    const QString campo = NomeCampo(etichetta);
    // Without a name, or when `DiInIntervallo` gives no sentence, the complaint falls back to the
    // one about a bad number, so it is never empty on that account.
    const QString reclamo = campo.isEmpty() ? QString() : DiInIntervallo(campo, limiti);
    return reclamo.isEmpty() ? ReclamoNumero(etichetta) : reclamo;
}

QString ReclamoNumero(QString campo)
{
    campo = NomeCampo(campo);
    return campo.isEmpty() ? TraduciStringa("Il valore inserito non è valido")
                           : TraduciFormato("Valore non valido: %s", campo);
}

Elemento Elemento::SoloPagina(const PaginaCodici& pagina) const
{
    NodoModulo& nodo = Nodo();
    auto* tendina = qobject_cast<QComboBox*>(nodo.Controllo);
    // The line inside an editable drop-down list is checked like a plain one; a list that cannot
    // be edited has none and throws, like any other control.
    QLineEdit* riga = tendina ? tendina->lineEdit() : qobject_cast<QLineEdit*>(nodo.Controllo);
    if (!riga)
        throw std::logic_error("only a line of text is checked as it is typed");
    const auto reclamo = [riga, pagina] {
        const QString testo = riga->text();
        if (QString lettera = ReclamoPagina(testo, pagina); !lettera.isEmpty() || pagina.Windows1252())
            return lettera;
        // 32767 is the length a QLineEdit has by default, so a field made without `Lunghezza` gets
        // no check of its width.
        return riga->maxLength() >= 32767 ? QString() : ReclamoLarghezza(testo, riga->maxLength(), pagina);
    };
    // The mark only colours the field while it is typed into; the refusal comes from the same
    // function in `Verifiche`, when `Convalida` runs.
    QObject::connect(riga, &QLineEdit::textChanged, riga,
                     [controllo = nodo.Controllo, reclamo] { SegnaErrato(controllo, !reclamo().isEmpty()); });
    nodo.Verifiche.push_back(reclamo);
    return *this;
}

Elemento Elemento::Numerico(bool vuotoAmmesso, std::function<QString(const QString&)> numeroDi) const
{
    return NumericoEntro(vuotoAmmesso, QualsiasiNumero, std::move(numeroDi));
}

Elemento Elemento::Numerico(const Intervallo& limiti, std::function<QString(const QString&)> numeroDi) const
{
    return NumericoEntro(false, limiti, std::move(numeroDi));
}

Elemento Elemento::NumericoOVuoto(const Intervallo& limiti) const
{
    return NumericoEntro(true, limiti, {});
}

// For fields whose variable stays a text, which receives whatever is typed, good or bad.
// `numeroDi` picks the part of the text that is the number; without it the whole text is read.
Elemento Elemento::NumericoEntro(bool vuotoAmmesso, const Intervallo& limiti,
                                 std::function<QString(const QString&)> numeroDi) const
{
    NodoModulo& nodo = Nodo();
    auto* tendina = qobject_cast<QComboBox*>(nodo.Controllo);
    QLineEdit* riga = tendina ? tendina->lineEdit() : qobject_cast<QLineEdit*>(nodo.Controllo);
    if (!riga)
        throw std::logic_error("only a line of text holds a number");
    const auto numero = [numeroDi = std::move(numeroDi)](const QString& testo) {
        return LeggiMisura(numeroDi ? numeroDi(testo) : testo);
    };
    const auto vuoto = [vuotoAmmesso](const QString& testo) { return vuotoAmmesso && TagliaSpazi(testo).isEmpty(); };
    // With limits of 1 to 10, "12" reads but is not admitted, so the check below names the range,
    // while "abc" gets the complaint about a bad number. Spaces alone count as empty and pass only
    // with `vuotoAmmesso`.
    const auto buono = [numero, vuoto, limiti](const QString& testo) {
        const std::optional<double> valore = numero(testo);
        return vuoto(testo) || (valore && limiti.Ammette(*valore));
    };
    QObject::connect(riga, &QLineEdit::textChanged, riga, [controllo = nodo.Controllo, buono](const QString& testo) {
        SegnaErrato(controllo, !buono(testo));
    });
    nodo.Verifiche.push_back([riga, buono, numero, limiti, etichetta = nodo.Etichetta] {
        const QString testo = riga->text();
        if (buono(testo))
            return QString();
        const QString nome = etichetta ? etichetta->text() : QString();
        return numero(testo) ? ReclamoIntervallo(nome, limiti) : ReclamoNumero(nome);
    });
    return *this;
}

void Modulo::LegaRiga(NodoModulo& nodo, QLineEdit* riga, std::function<void(const QString&)> modificato)
{
    // `textChanged` rather than `textEdited`, so that a path put in by the browse button reaches
    // the variable as well.
    QObject::connect(riga, &QLineEdit::textChanged, &m_contesto, std::move(modificato));
    QObject::connect(riga, &QLineEdit::editingFinished, &m_contesto, [this, &nodo, riga] {
        // `setText` clears the modified flag and typing sets it, so merely passing through a field
        // does not run its action.
        if (!nodo.AllUscita || !riga->isModified() || !riga->isVisible())
            return;
        riga->setModified(false); // a message from the action takes the focus, which signals again
        Reagisci(nodo.AllUscita);
    });
}

Elemento Modulo::CampoTesto(const QString& nome, const Didascalia& etichetta, QString& valore, OpzioniTesto opzioni)
{
    auto* riga = new QLineEdit;
    // Zero keeps the default length of QLineEdit, which `SoloPagina` recognises as no limit.
    if (opzioni.Lunghezza > 0)
        riga->setMaxLength(opzioni.Lunghezza);
    if (opzioni.Maiuscolo)
        riga->setValidator(new FiltroMaiuscole(riga));
    if (opzioni.Segreto)
        riga->setEchoMode(QLineEdit::Password);
    NodoModulo& nodo = NuovoNodo(nome, etichetta, riga);
    LegaRiga(nodo, riga, Lega(nodo, Legame<QString>::A(valore), [riga](const QString& testo) {
                 riga->setText(testo);
                 // Shows the beginning of a long text. Typing does not bring the cursor here,
                 // since `Lega` shows a value only when it differs from the last one shown or
                 // typed.
                 riga->setCursorPosition(0);
             }));
    return Elemento(nodo);
}

Elemento Modulo::CampoNumero(const QString& nome, const QString& testoEtichetta, Legame<double> valore,
                             const OpzioniNumero& opzioni, bool intero)
{
    QComboBox* tendina = opzioni.Proposte.isEmpty() ? nullptr : CreaTendinaLibera(opzioni.Proposte);
    QLineEdit* riga = tendina ? tendina->lineEdit() : new QLineEdit;
    riga->setAlignment(Qt::AlignRight);
    NodoModulo& nodo = NuovoNodo(nome, testoEtichetta, tendina ? static_cast<QWidget*>(tendina) : riga);
    nodo.Compatto = true;

    // Shared by the display, the edit handler and the check, which must all see the text and value
    // last remembered by `Presenta`. That call ends before `setText` signals, so the handler
    // already finds them up to date.
    const auto lettore = std::make_shared<LettoreNumero>(LettoreNumero{opzioni, intero, testoEtichetta});
    const auto scrivi = Lega(nodo, valore, [=](double numero) { riga->setText(lettore->Presenta(numero)); });
    LegaRiga(nodo, riga, [=, this, &nodo](const QString& testo) {
        const auto numero = lettore->LeggiNeiLimiti(testo);
        SegnaErrato(nodo.Controllo, !numero && !m_inSincronia);
        // A bad text is not written: after "12" an added "x" leaves the variable at 12. Since that
        // is also the last value `Lega` recorded, `Aggiorna` leaves the half-typed text alone, and
        // only `Ricarica` replaces it.
        if (numero)
            scrivi(*numero);
    });
    nodo.Verifiche.push_back(
        [=] { return lettore->LeggiNeiLimiti(riga->text()) ? QString() : lettore->Reclamo(riga->text()); });
    return Elemento(nodo).Larghezza(intero ? CifreIntero : CifreReale);
}

Elemento Modulo::CampoIntero(const QString& nome, const Didascalia& etichetta, int& valore, OpzioniNumero opzioni)
{
    // A double holds every 32-bit integer exactly, so nothing is lost on the way through
    // `CampoNumero`.
    const Legame<double> legame{[&valore] { return valore; },
                                [&valore](double numero) { valore = static_cast<int>(numero); }};
    return CampoNumero(nome, etichetta, legame, opzioni, true);
}

Elemento Modulo::CampoReale(const QString& nome, const Didascalia& etichetta, double& valore, OpzioniNumero opzioni)
{
    return CampoNumero(nome, etichetta, Legame<double>::A(valore), opzioni, false);
}

Elemento Modulo::Contatore(const QString& nome, const Didascalia& etichetta, LegameIntero valore, int minimo,
                           int massimo)
{
    auto* contatore = new QSpinBox;
    contatore->setRange(minimo, massimo);
    contatore->setAlignment(Qt::AlignRight);
    contatore->setCorrectionMode(QSpinBox::CorrectToNearestValue);
    NodoModulo& nodo = NuovoNodo(nome, etichetta, contatore);
    nodo.Compatto = true;
    // With a maximum of 10, a variable at 50 shows as 10 and is set to 10 here. The spin box's own
    // signal would not do it, because `scrivi` ignores signals while the form synchronises.
    const auto scrivi = Lega<int>(nodo, valore, [=](int numero) {
        contatore->setValue(numero);
        valore.Scrivi(contatore->value()); // a value out of range becomes the one that the user sees
    });
    QObject::connect(contatore, &QSpinBox::valueChanged, &m_contesto, scrivi);
    return Elemento(nodo).Larghezza(CifreIntero);
}

Elemento Modulo::Memo(const QString& nome, const Didascalia& etichetta, QString& valore)
{
    auto* memo = new QPlainTextEdit;
    memo->setTabChangesFocus(true);
    const Elemento elemento = Controllo(nome, etichetta, memo).Altezza(3);
    // Replaces what the node shows and remembers with the variable. The text is set again only
    // when the variable changes from elsewhere, so the cursor and the undo history survive typing.
    const auto scrivi =
        Lega(elemento.Nodo(), Legame<QString>::A(valore), [memo](const QString& testo) { memo->setPlainText(testo); });
    QObject::connect(memo, &QPlainTextEdit::textChanged, &m_contesto, [=] { scrivi(memo->toPlainText()); });
    return elemento;
}

Elemento Modulo::TendinaLibera(const QString& nome, const Didascalia& etichetta, QString& valore,
                               const Didascalie& voci)
{
    QComboBox* tendina = CreaTendinaLibera(voci);
    NodoModulo& nodo = NuovoNodo(nome, etichetta, tendina);
    LegaRiga(nodo, tendina->lineEdit(), Lega(nodo, Legame<QString>::A(valore), [tendina](const QString& testo) {
                 // Selects the entry equal to the text, or none, which empties the line;
                 // `setEditText` must therefore come second to put the text back.
                 tendina->setCurrentIndex(tendina->findText(testo));
                 tendina->setEditText(testo);
             }));
    SeguiVoci(nodo, [tendina](const QStringList& testi) {
        tendina->clear();
        tendina->addItems(testi);
    });
    return Elemento(nodo);
}

Elemento Modulo::CampoFile(const QString& nome, const QString& nomePulsante, const Didascalia& etichetta,
                           QString& valore, const Didascalia& filtro, RichiestaFile richiesta)
{
    QLineEdit* riga = nullptr;
    NodoModulo& nodo = CampoTesto(nome, etichetta, valore).Larghezza(CaratteriPercorso).In(riga).Nodo();
    richiesta.Filtro = filtro;
    // The line's text becomes the starting path only if there is one; an empty field leaves the
    // path in `richiesta` as it was.
    const auto sfoglia = [riga, richiesta]() mutable {
        if (!riga->text().isEmpty())
            richiesta.Percorso = riga->text();
        if (const auto scelto = ScegliFile(richiesta))
            riga->setText(*scelto);
    };
    // `Controllo` remains the line, which gets the focus and the checks, while the new `Corpo`
    // holds line and button so that they are placed, hidden and disabled as one.
    nodo.Corpo = new QWidget;
    auto* fila = new QHBoxLayout(nodo.Corpo);
    fila->setContentsMargins({});
    fila->addWidget(riga);
    fila->addWidget(PulsanteIcona(nomePulsante, "Sfoglia...", sfoglia, "Cartella").Nodo().Corpo);
    return Elemento(nodo);
}

} // namespace korvine
