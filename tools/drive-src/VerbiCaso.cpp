// A random user: commands, the farm's menu items, clicks, typed lines, keys, the wheel, undo and answers to whatever
// window opens, all drawn from one seed. At the end the drawing must pass its check, and a saved copy must reopen with
// every entity.
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Passi.h"
#include "cad/dialogs/ControlloDisegno.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "drive-src/Finestre.h"
#include "drive-src/Verbi.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>
#include <memory>
#include <random>

namespace korvine::guida {

namespace {

/// Of the typed lines, besides coordinates and numbers.
const QStringList Parole{"", "C", "U", "A", "S", "N", "X", "Chiudi", "@0,0", "<0", "99999999", "-1", "1e308", "°", "è"};
const QStringList Tasti{"Esc", "Esc", "Space", "Return", "Delete", "Backspace", "Ctrl+Z", "F3", "F8", "Tab"};
/// The menus of the plan, the layouts, the pivots and the machines, whose windows are mostly items without a command
/// number, so that picking commands alone would seldom open them.
const QStringList MenuCampo{"MenuPlanimetria", "MenuSesto", "MenuIrrigazione", "MenuMacchine"};
/// Items that start a program of the maker's in place of a window of this one.
const QStringList VociEscluse{"TELECONTROLLOGRUPPOMACCHINE1"};

void RaccogliFoglie(const QMenu& menu, QStringList& nomi)
{
    for (const QAction* voce : menu.actions())
        if (voce->menu())
            RaccogliFoglie(*voce->menu(), nomi);
        else if (!voce->isSeparator() && !voce->objectName().isEmpty() && !VociEscluse.contains(voce->objectName()))
            nomi << voce->objectName();
}

/// The names of the items of those menus, found once.
const QStringList& VociCampo()
{
    static const QStringList nomi = [] {
        QStringList trovati;
        for (const QMenu* menu : CercaFinestraPrincipale()->findChildren<QMenu*>())
            if (MenuCampo.contains(menu->objectName()))
                RaccogliFoglie(*menu, trovati);
        trovati.removeDuplicates();
        return trovati;
    }();
    return nomi;
}

class UtenteCasuale {
public:
    UtenteCasuale(unsigned seme, qint64 passi) : m_caso(seme), m_restanti(passi) {}

    /// Runs one step and queues the next, until none is left; then the check.
    void Agisci(Regia& regia, const std::shared_ptr<UtenteCasuale>& io)
    {
        if (m_restanti-- <= 0)
            return Concludi(regia, io);
        regia.Poi({[&regia, io] { io->Agisci(regia, io); }});
        const auto [verbo, argomenti] = Scegli();
        try {
            EseguiPasso(regia, {regia.PassoCorrente().Riga, verbo, argomenti});
            ++m_fatti;
        } catch (const Fallimento&) {
            // A step that this state of the program cannot take, as a user's click on nothing.
            ++m_saltati;
        }
    }

private:
    int Fino(int n) { return std::uniform_int_distribution(0, n - 1)(m_caso); }
    double Tra(double a, double b) { return std::uniform_real_distribution(a, b)(m_caso); }
    template <class T>
    const T& Uno(const QList<T>& voci)
    {
        return voci[Fino(int(voci.size()))];
    }

    /// A point of the field, near the last one more often than not.
    QString Luogo()
    {
        if (Fino(3) > 0)
            m_ultimo = {m_ultimo.X + Tra(-30, 30), m_ultimo.Y + Tra(-30, 30)};
        else
            m_ultimo = {500000 + Tra(-400, 400), 5000000 + Tra(-400, 400)};
        return QString("%1,%2").arg(m_ultimo.X, 0, 'f', 3).arg(m_ultimo.Y, 0, 'f', 3);
    }

    QString Riga()
    {
        switch (Fino(6)) {
        case 0:
        case 1: return Luogo();
        case 2: return QString("@%1,%2").arg(Tra(-50, 50), 0, 'f', 2).arg(Tra(-50, 50), 0, 'f', 2);
        case 3: return QString("@%1<%2").arg(Tra(0, 80), 0, 'f', 2).arg(Tra(-360, 360), 0, 'f', 1);
        case 4: return QString::number(Tra(-5, 100), 'f', Fino(4));
        default: return Uno(Parole);
        }
    }

    std::pair<QString, QString> NellaFinestra()
    {
        if (Fino(20) == 0 && !VociCampo().isEmpty())
            return {"menu", Uno(VociCampo())};
        const int scelta = Fino(10);
        if (scelta < 4)
            return {"type", Riga()};
        if (scelta < 6)
            return {"click", Luogo() + (Fino(8) == 0 ? " right" : "")};
        if (scelta == 6)
            return {"key", Uno(Tasti)};
        if (scelta == 7)
            return {"wheel", QString::number(Fino(2) ? 1 + Fino(3) : -1 - Fino(3))};
        if (scelta == 8)
            return {"move", Luogo()};
        const std::vector<InfoOper>& comandi = Comandi.ListaComandi;
        return {"command", QString::number(int(comandi[Fino(int(comandi.size()))].Id))};
    }

    /// In a window over the main one: Esc, a button, a value typed into a field, Enter, or now and then the close
    /// button of its frame, which is how a user leaves a window that Esc does not close.
    std::pair<QString, QString> InUnDialogo(QWidget& davanti)
    {
        if (qobject_cast<QMenu*>(&davanti) || qobject_cast<QFileDialog*>(&davanti) || Fino(4) == 0)
            return {"key", "Esc"};
        if (Fino(30) == 0 && HaPulsanteChiusura(davanti))
            return {"close", ""};
        QList<QWidget*> campi;
        for (QWidget* controllo : davanti.findChildren<QWidget*>())
            if (controllo->isVisible() && controllo->isEnabled() && !controllo->objectName().isEmpty() &&
                (qobject_cast<QAbstractButton*>(controllo) || controllo->inherits("QLineEdit")))
                campi << controllo;
        if (campi.isEmpty() || Fino(8) == 0)
            return {"key", Fino(2) ? "Return" : "Esc"};
        QWidget* campo = Uno(campi);
        if (qobject_cast<QAbstractButton*>(campo))
            return {"press", campo->objectName()};
        return {"set", campo->objectName() + ' ' + '"' + Riga() + '"'};
    }

    std::pair<QString, QString> Scegli()
    {
        QWidget& davanti = FinestraDavanti();
        return &davanti == CercaFinestraPrincipale() ? NellaFinestra() : InUnDialogo(davanti);
    }

    /// Answers no to a question, such as whether to keep changes, every other turn, and else cancels the window.
    bool Rifiuta(Regia& regia) const
    {
        try {
            if (m_chiusure % 2) {
                PremiPulsante(regia, "No");
                return true;
            }
        } catch (const Fallimento&) {
        }
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A window that refuses to close over a value that the user typed is then closed all the same.
        if (dialogo && m_chiusure > 20)
            dialogo->done(QDialog::Rejected);
        else if (dialogo)
            dialogo->reject();
        return dialogo;
    }

    /// How many entities of each kind the drawing has, by the letters of their kinds.
    static std::map<char, int> Generi()
    {
        std::map<char, int> conti;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            ++conti[char(entita->TipoEntita)];
        return conti;
    }

    static std::map<char, int> SenzaTesti(std::map<char, int> conti)
    {
        conti.erase(char(Genere::Testo));
        return conti;
    }

    static QString Testo(const std::map<char, int>& conti)
    {
        QStringList testi;
        for (const auto& [genere, quante] : conti)
            testi << QString::number(quante) + QChar(genere);
        return testi.isEmpty() ? "no entities" : testi.join(' ');
    }

    /// Closes what is open, one window a turn, so that each returns to the code that opened it; then checks.
    void Concludi(Regia& regia, const std::shared_ptr<UtenteCasuale>& io)
    {
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
            if (++m_chiusure > 500)
                throw Fallimento{"the windows of the random user do not close"};
            // First, since closing may ask a question in a window of its own.
            regia.Poi({[&regia, io] { io->Concludi(regia, io); }});
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            else if (!Rifiuta(regia))
                QApplication::activeModalWidget()->close();
            return;
        }
        AnnullaComandoCorrente();
        const QStringList rapporto = ControllaDisegno({});
        // The errors that the check always corrects are faults of structure: references that point nowhere, missing
        // handles. Those that it corrects only when asked, such as a hatch of one side, the commands may well make.
        static const QRegularExpression numero(R"(\d+)");
        QList<int> totali;
        for (const QRegularExpressionMatch& trovato : numero.globalMatch(rapporto.value(rapporto.size() - 3)))
            totali << trovato.captured().toInt();
        const bool integro = totali.size() == 2 && totali[1] == 0;
        const std::map<char, int> prima = Generi();
        // Whatever the reopening says is answered and kept for the report.
        QStringList detto;
        regia.Poi({[&detto] {
            if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                detto << Descrivi(*dialogo);
                dialogo->reject();
            }
        }});
        // A text of several lines is written as a text for each line that is not empty, so only the second trip
        // must give back exactly what the first left.
        QTemporaryDir cartella;
        std::map<char, int> dopo;
        for (const QString& copia : {cartella.filePath("primo.dxf"), cartella.filePath("secondo.dxf")}) {
            const std::map<char, int> partenza = Generi();
            const Esito scritto = ScriviDXF(copia, {});
            const Esito letto = scritto ? LeggiDXF(copia) : scritto;
            dopo = Generi();
            if (!letto || !detto.isEmpty()) {
                QFile::copy(copia, "random-user.dxf");
                throw Fallimento{"the drawing does not save and reopen, as random-user.dxf shows: " + letto.Motivo() +
                                 detto.join('\n')};
            }
            if (!integro)
                throw Fallimento{"the drawing check had to repair the drawing:\n" + rapporto.join('\n')};
            if (SenzaTesti(dopo) != SenzaTesti(partenza) || (copia.endsWith("secondo.dxf") && dopo != partenza)) {
                QFile::copy(copia, "random-user.dxf");
                throw Fallimento{"saving and reopening, as random-user.dxf shows, changed the entities from " +
                                 Testo(partenza) + " to " + Testo(dopo)};
            }
        }
        std::cout << "random: " << m_fatti << " steps taken, " << m_saltati << " skipped; "
                  << Testo(prima).toStdString() << "; after saving and reopening " << Testo(dopo).toStdString() << "; "
                  << totali.value(0) << " errors of the drawing check" << std::endl;
    }

    std::mt19937 m_caso;
    qint64 m_restanti;
    qint64 m_fatti = 0;
    qint64 m_saltati = 0;
    int m_chiusure = 0;
    Punto2D m_ultimo{500000, 5000000};
};

} // namespace

void UtenteACaso(Regia& regia, QString argomenti)
{
    const QList<double> numeri = Numeri(argomenti, 2);
    const auto utente = std::make_shared<UtenteCasuale>(unsigned(numeri[0]), qint64(numeri[1]));
    utente->Agisci(regia, utente);
}

} // namespace korvine::guida
