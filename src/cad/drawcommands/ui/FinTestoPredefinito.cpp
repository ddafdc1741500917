// The tool window of the stock titles. It stays open while the user draws.
#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/drawcommands/TestiPredefiniti.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Conversioni.h"

#include <QPointer>
#include <QScreen>

namespace korvine {
namespace {

// Same order as the table, so the chosen option is the index that `ParametriTesti::Scala` expects.
QStringList NomiScale()
{
    QStringList nomi;
    for (const int scala : ScaleTestoPredefinito)
        nomi += QString::number(scala);
    return nomi;
}

QString DescrizioneStile()
{
    return Format(TraduciPerModulo("Stile: %s"), Database.ListaStiliTesto[Database.StileTestoCorrente].Nome);
}

class TFinTestoPredefinito : public Dialogo {
public:
    explicit TFinTestoPredefinito(QWidget* padre) : Dialogo("FinTestoPredefinito", "Inserisci testo")
    {
        // Changing the parent leaves a Qt widget hidden, so the window appears only when the
        // command calls `show`.
        setParent(padre, Qt::Tool);
        // Closing destroys the window, so its members are read afresh from the files the next time
        // it is opened.
        setAttribute(Qt::WA_DeleteOnClose);
        Componi(Righe(), {});
        // Puts the window to the upper right: on a screen of 1920 by 1080 its corner lands at
        // 1320, 180.
        move(screen()->size().width() * 11 / 16, screen()->size().height() / 6);
    }

private:
    Elementi Righe()
    {
        // One action shared by the button and the double click on a title, so both go through the
        // same checks.
        const auto inserisci = [this] { Inserisci(); };
        return {
            Affiancati({
                Lista("ListaTesti", {}, m_scelto)
                    .VociDa([this] { return m_titoli; })
                    .Altezza(8)
                    .AlDoppioClic(inserisci),
                Pulsantiera({
                    PulsanteIcona("SBInserisci", "Inserisce il testo", inserisci, "Testo"),
                    PulsanteIcona(
                        "SpeedButton1", "Inserisci in lista", [this] { Aggiungi(); }, "Aggiungi"),
                    PulsanteIcona(
                        "SpeedButton2", "Elimina da lista", [this] { Elimina(); }, "Rimuovi"),
                }),
            }),
            GruppoOpzioni("RGScala", "Scala 1:", m_parametri.Scala, NomiScale(), 3),
            CampoTesto("EAltezza", "Altezza testo:", m_parametri.Altezza)
                .Numerico(Limiti::AltezzaTestoCarta)
                .Larghezza(8),
            Spunta("CBFattoreScala", "Inserisci fattore di scala", m_parametri.FattoreScala),
            InLinea({
                Pulsante("BStile", "Seleziona stile...", [] { AvviaComando(Comando::ImpostaStileTesto); }).AttivoSe([] {
                    // The button works only while the text style command is registered.
                    return CercaComando(Comando::ImpostaStileTesto) != nullptr;
                }),
                Calcolato("LStile", {}, DescrizioneStile),
            }),
        };
    }

    // Checks the height in two stages, so that text that is no number gets its own message and a
    // number out of range gets the field's. Only then are the parameters saved and the command
    // started.
    void Inserisci()
    {
        if (!LeggiMisura(m_parametri.Altezza)) {
            MostraMessaggio(TraduciStringa("L'altezza del testo non ha un valore numerico."));
            return Attiva("EAltezza");
        }
        // A height of no size, or beyond a metre, is refused with the numbers that the field takes.
        if (!Convalida("EAltezza"))
            return;
        // `value` gives an empty string instead of failing when no title is selected and the index
        // is -1.
        InserisciTestoPredefinito(m_titoli.value(m_scelto), m_parametri);
        // The window stays open, so the focus is handed back to the parent, where the point is to
        // be given.
        if (parentWidget())
            parentWidget()->activateWindow();
    }

    void Aggiungi()
    {
        m_titoli += ChiediValoreLargo(TraduciStringa("Nuovo titolo"), TraduciStringa("Indicare il nuovo titolo"), {});
        // Computed after the list has grown, so the selection goes to its last row.
        m_scelto = m_titoli.size() - 1;
        Salva();
    }

    void Elimina()
    {
        const QString domanda = TraduciStringa(
            "Quest'operazione eliminera' definitivamente dalla lista il titolo selezionato. Continuare?");
        // The index is tested first, so without a selection the question is not even asked.
        if (m_scelto < 0 || MostraMessaggio(domanda, Pulsanti::OkAnnulla, IconaMessaggio::Nessuna) != Risposta::Ok)
            return;
        m_titoli.removeAt(m_scelto);
        // The old index may now lie past the end, so the selection returns to the first title, or
        // to -1 when the list is empty.
        m_scelto = Primo();
        Salva();
    }

    // Writes the whole list after each change. On failure the error is shown, and the change stays
    // in the window's list without being in the file.
    void Salva() const
    {
        if (const Esito salvati = SalvaTestiPredefiniti(m_titoli); !salvati)
            MostraErrore(TraduciStringa("Errore nel salvataggio della lista dei testi.") + '\n' + salvati.Motivo());
    }

    int Primo() const { return m_titoli.isEmpty() ? -1 : 0; }

    ParametriTesti m_parametri = LeggiParametriTesti();
    QStringList m_titoli = CaricaTestiPredefiniti();
    // `Primo` reads `m_titoli`, which must stay declared above this member.
    int m_scelto = Primo();
};

void AvviaComandoTestoPredefinito()
{
    // Becomes null by itself when the window is destroyed on closing, so the test below tells an
    // open window from a closed one. Starting the command again brings the open one forward with
    // its contents instead of making a second.
    static QPointer<TFinTestoPredefinito> finestra;
    if (!finestra)
        finestra = new TFinTestoPredefinito(FinestraInPrimoPiano());
    finestra->Aggiorna();
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

} // namespace

void RegistraComandoTestoPredefinito()
{
    RegistraComando({Comando::TestoPredefinito, Frase("Disegna testo predefinito"), AvviaComandoTestoPredefinito});
    // The step that takes the point is registered apart, because its handler and the prepared text
    // live with the placing code and not with this window.
    RegistraPassiTestoPredefinito();
}

} // namespace korvine
