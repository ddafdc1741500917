/*
 * Keeps the text fields of a form and the draft behind them in step. Numero registers a field with
 * its Grandezza and two texts, the one last shown and the one being typed; ScriviCampi writes the
 * changed ones to the records and then rereads them all, so an edit shows up in the fields that
 * depend on it. The walk copies one record at a time into Percorso, to which its fields are bound,
 * and copies it back before moving on. Fields have to be created before Mostra, which fills them,
 * runs the form and returns the choice that done recorded.
 */
#include "cad/dialogs/properties/ui/FinInfo.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Tabelle.h"
#include "cad/widgets/ElenchiDisegno.h"
#include "cad/widgets/FinColore.h"

#include <QGroupBox>
#include <QLabel>

namespace korvine {

// Testa refers into the draft, so edits to the head land there at once, while the walked records
// pass through the copy in Percorso.
FinInfo::FinInfo(const QString& nome, const Didascalia& genere, Bozza& bozza, Turno turno)
    : Dialogo(nome, Format("%s (%d/%d) %s", QString(genere), turno.Posizione, turno.Conta,
                           bozza.Testa().Marca == '*' ? "*" : " ")),
      Testa(bozza.Testa()), m_bozza(bozza), m_turno(turno)
{
}

Elemento FinInfo::Numero(const QString& nome, const Didascalia& etichetta, Grandezza grandezza)
{
    // The handler below keeps a reference to this element. Adding to the end of a deque leaves
    // such references valid, which a growing vector would not.
    Campo& campo = m_campi.emplace_back(std::move(grandezza));
    QLineEdit* riga = nullptr;
    const Elemento elemento = CampoTesto(nome, etichetta, campo.Testo).In(riga).Larghezza(14);
    elemento.AllUscita([this, &campo, nome, scritta = elemento.Nodo().Etichetta] {
        // Untouched text passes even if its value would be refused, so a stored radius of 0 does
        // not hold the user in the field.
        if (campo.Testo == campo.Mostrato || campo.Valore.Interpreta(campo.Testo))
            return ScriviCampi();
        MostraMessaggio(ReclamoNumero(scritta ? scritta->text() : QString()));
        Attiva(nome);
    });
    riga->setAlignment(Qt::AlignRight);
    return elemento;
}

Elementi FinInfo::Coordinate(Punto3D& punto, const QString& suffisso, const QString& prefisso)
{
    return {Numero(prefisso + "Est" + suffisso, "Est:", Coordinata(punto, Asse::Est)),
            Numero(prefisso + "Nord" + suffisso, "Nord:", Coordinata(punto, Asse::Nord)),
            Numero(prefisso + "Quota" + suffisso, "Quota:", Coordinata(punto, Asse::Quota))};
}

Elemento FinInfo::Misura(const QString& nome, const Didascalia& etichetta, std::function<double()> calcola)
{
    // A Grandezza without Scrivi is used just for its Testo, which gives derived values the same
    // decimals as editable ones.
    return Calcolato(nome, etichetta, [valore = Grandezza{std::move(calcola)}] { return valore.Testo(); });
}

Elemento FinInfo::MisuraAngolo(const QString& nome, const Didascalia& etichetta, std::function<double()> calcola)
{
    return Calcolato(nome, etichetta,
                     [valore = Grandezza{.Leggi = std::move(calcola), .Angolare = true}] { return valore.Testo(); });
}

Elementi FinInfo::PuntoDerivato(const QString& suffisso, std::function<Punto3D()> calcola)
{
    return {Misura("Est" + suffisso, "Est:", [calcola] { return calcola().X; }),
            Misura("Nord" + suffisso, "Nord:", [calcola] { return calcola().Y; }),
            Misura("Quota" + suffisso, "Quota:", [calcola] { return calcola().Z; })};
}

Elemento FinInfo::SceltaLayer(const QString& nome, int& layer)
{
    return Tendina(nome, "Layer:", layer, VociLayer()).Larghezza(LunghezzaNomeLayer);
}

Elemento FinInfo::SceltaTipoLinea(const QString& nome, int& valore)
{
    // The record stores a linetype value, not a row number, so each row of the list is paired with
    // its value.
    std::vector<int> valori;
    for (int indice = 0; indice < Database.ListaTipiLinea.Conta(); ++indice)
        valori.push_back(IndiceATipoLinea(indice));
    return Tendina(nome, "Tipolinea:", {valore, valori}, VociTipiLinea()).Larghezza(LunghezzaNomeLayer);
}

Elemento FinInfo::SceltaColore(const QString& nome, const Didascalia& etichetta, Colore& colore)
{
    return CampoColore(nome, etichetta, colore, [&colore] {
        // If no colour comes back from the choice, the present one is kept.
        colore = ScegliColore(colore, {.ConDaLayer = true, .ConDaBlocco = true}).value_or(colore);
    });
}

Elemento FinInfo::Gestore(const QString& nome, const InfoEntita& record)
{
    // The number is shown in upper-case hexadecimal: 255 becomes $FF. The record is read through a
    // reference, so in a walk the handle follows Percorso.
    return Calcolato(nome,
                     "Gestore:", [&record] { return '$' + QString::number(record.Identificativo, 16).toUpper(); });
}

Elemento FinInfo::Generali(Elementi righe)
{
    righe.push_back(Gestore("LbGestore", Testa));
    righe.push_back(Spunta("Congelato", "Congelato", m_bozza.Congelata));
    return Riquadro("Generali", "Entità", righe);
}

Elemento FinInfo::Generali(bool conTipoLinea)
{
    Elementi righe{SceltaLayer("Layer", Testa.IndiceLayer)};
    if (conTipoLinea)
        righe.push_back(SceltaTipoLinea("Tipolinea", Testa.ValoreTipoLinea));
    righe.push_back(SceltaColore("Colore", "Colore:", Testa.ValoreColore));
    return Generali(righe);
}

Elemento FinInfo::GruppoPercorso(const QString& nome, const char* parola, Elementi righe)
{
    const int conta = static_cast<int>(m_bozza.Percorribili().size());
    // With no records the position stays -1 and the count is 0, so both conditions are false.
    const auto indietro = [this] { return m_posizione > 0; };
    const auto avanti = [this, conta] { return m_posizione < conta - 1; };
    righe.push_back(Gestore("LbGestoreV", Percorso));
    const Elementi pulsanti{
        PulsanteIcona(
            "PrimoButton", "Primo", [this] { VaiA(0); }, "Primo")
            .AttivoSe(indietro),
        PulsanteIcona(
            QString(parola) + "PrecButton", "Prec.", [this] { VaiA(m_posizione - 1); }, "Precedente")
            .AttivoSe(indietro),
        PulsanteIcona(
            QString(parola) + "SuccButton", "Succ.", [this] { VaiA(m_posizione + 1); }, "Successivo")
            .AttivoSe(avanti),
        PulsanteIcona(
            "UltimoButton", "Ultimo", [this, conta] { VaiA(conta - 1); }, "Ultimo")
            .AttivoSe(avanti),
    };
    for (Elemento pulsante : pulsanti) {
        QWidget* controllo = nullptr;
        pulsante.In(controllo);
        controllo->setFocusPolicy(Qt::StrongFocus); // so that a click checks the field being left
    }
    righe.push_back(InLinea(pulsanti));

    QGroupBox* gruppo = nullptr;
    const Elemento elemento =
        Riquadro(nome, TraduciDizionario(parola), righe).In(gruppo).AttivoSe([conta] { return conta > 0; });
    // This has to be set before VaiA(0) below, which calls it. Positions count from 0 and the
    // title from 1: position 0 of 4 reads 1/4.
    m_intitolaPercorso = [=, this] {
        gruppo->setTitle(Format("%s %d/%d", TraduciDizionario(parola), m_posizione + 1, conta));
    };
    if (conta > 0)
        VaiA(0);
    return elemento;
}

void FinInfo::ScriviCampi()
{
    // Text that still equals what was shown is not written, so a stored 1.23456 displayed as 1.23
    // keeps its full precision. All writes come before the refresh below, which would otherwise
    // overwrite text typed in later fields. Text that is not valid is dropped there and the stored
    // value returns.
    for (Campo& campo : m_campi)
        if (const auto valore = campo.Valore.Interpreta(campo.Testo); valore && campo.Testo.trimmed() != campo.Mostrato)
            campo.Valore.Scrivi(*valore);
    RiponiPercorso();
    for (Campo& campo : m_campi)
        campo.Testo = campo.Mostrato = campo.Valore.Testo();
}

void FinInfo::RiponiPercorso()
{
    if (m_posizione >= 0)
        m_bozza.Percorribili()[m_posizione] = Percorso;
}

bool FinInfo::CampiValidi() const
{
    return std::ranges::all_of(m_campi, [](const Campo& campo) {
        return campo.Testo == campo.Mostrato || campo.Valore.Interpreta(campo.Testo);
    });
}

void FinInfo::VaiA(int posizione)
{
    // Moving on with an invalid field would lose its text in ScriviCampi, so the walk stays where
    // it is.
    if (!CampiValidi())
        return;
    // This call must come before the position changes, because it returns Percorso to its old
    // slot. The second call, after the new record is loaded, fills the fields from it.
    ScriviCampi();
    m_posizione = posizione;
    Percorso = m_bozza.Percorribili()[posizione];
    ScriviCampi();
    m_intitolaPercorso();
}

Prosegui FinInfo::Mostra(const Elementi& colonne, const Elementi& sotto)
{
    const auto chiudi = [this](const QString& nome, const QString& testo, Prosegui scelta) {
        return Pulsante(nome, testo, [this, scelta] { done(static_cast<int>(scelta)); });
    };
    Elementi righe{Affiancati(colonne)};
    righe.insert(righe.end(), sotto.begin(), sotto.end());
    // Fills the number fields for the first time, before the form is laid out and run.
    ScriviCampi();
    Componi(righe, {
                       chiudi("PrecedenteButton", TraduciDizionario("Prec."), Prosegui::Precedente).AttivoSe([this] {
                           return m_turno.Posizione > 1;
                       }),
                       Predefinito(chiudi("SuccessivoButton", TraduciDizionario("Succ."), Prosegui::Successivo))
                           .AttivoSe([this] { return m_turno.Posizione < m_turno.Conta; }),
                       chiudi("ChiudiButton", TraduciDizionario("Chiudi"), Prosegui::Chiudi),
                   });
    Esegui();
    return Prosegui{result()};
}

void FinInfo::done(int risultato)
{
    // Dismissing the form gets through even with an invalid field, whose text is then discarded;
    // valid edits are still written.
    if (risultato != Rejected && !CampiValidi())
        return;
    ScriviCampi();
    if (QWidget* attivo = focusWidget())
        attivo->clearFocus(); // commits a cell that is being edited
    // Rejected is not passed on but becomes Chiudi, so Mostra can convert the result to a
    // Prosegui.
    Dialogo::done(risultato == Rejected ? static_cast<int>(Prosegui::Chiudi) : risultato);
}

} // namespace korvine
