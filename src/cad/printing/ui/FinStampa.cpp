/*
 * Runs the plot dialog, whose fields are bound straight to the caller's print settings. Printing
 * and preview both go through one preparation step that checks the fields, insists on a scale and
 * saves the settings, after which the drawing is recorded as pages. Those pages go to a printer, a
 * page file or the preview. A page file written earlier can also be printed as it is, without that
 * preparation. Closing the dialog hands back a code that tells the caller whether it ended by
 * printing, by cancelling or to let the user pick the window on the drawing.
 */
#include "cad/printing/ui/FinStampa.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/printing/StampaDisegno.h"
#include "cad/printing/Uscita.h"
#include "cad/printing/ui/FinAnteprima.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Stampanti.h"

namespace korvine {
namespace {

// GruppoScala lists its columns one by one as colonne[0] to colonne[2], so a change here needs a
// change there.
constexpr int ColonneScale = 3;
// Width of the fields built by Numero; the window coordinates do not go through it and are not
// narrowed.
constexpr int CifreBrevi = 8;

/// False when the user gave up at the PDF's name.
Risultato<bool> Emetti(const ImpostazioniStampa& stampa)
{
    // The drawing is recorded before the destination is looked at, so printer and file receive the
    // same pages. Only StampaPagine can yield false; the file branch ends in true or in an error.
    const Pagine pagine = StampaEntita(stampa);
    if (!stampa.SuFile)
        return StampaPagine(pagine, stampa.Stampante.Nome);
    if (const Esito esito = ScriviFilePagine(stampa.NomeFile.trimmed(), pagine); !esito)
        return Errore(esito.Motivo());
    return true;
}

class TFinStampa : public Dialogo {
public:
    explicit TFinStampa(ImpostazioniStampa& stampa) : Dialogo("FinStampa", "Stampa"), m_stampa(stampa)
    {
        // Sets m_formati and m_formato before Componi builds the drop-down that is bound to them.
        AggiornaFormatiCarta();
        Componi({Affiancati({Pila({GruppoStampante(), GruppoIntervallo(), GruppoFile()}),
                             Pila({GruppoScala(), GruppoOrigine(), GruppoOpzioniStampa()})})},
                {Predefinito(Pulsante("StampaButton", "Stampa", [this] { Stampa(); })),
                 Pulsante("AnteprimaButton", "Anteprima", [this] { Anteprima(); }), PulsanteAnnulla()});
    }

private:
    Elemento GruppoStampante()
    {
        // A reference to the settings themselves, so the callbacks that capture it stay valid
        // after this method returns. The two orientation options share one bool, one standing for
        // true and the other for false.
        SceltaStampante& scelta = m_stampa.Stampante;
        return Riquadro(
            "GruppoStampante", "Stampante:",
            {InLinea({Calcolato("Nome", {}, [&scelta] { return scelta.Nome; }).VisibileSe([this] { return !m_elenco; }),
                      Tendina("CBPrint", {}, m_stampante)
                          .VociDa([this] { return m_stampanti; })
                          .VisibileSe([this] { return m_elenco; })
                          .AlCambio([this] { CambiaStampante(); }),
                      Pulsante("SceltaPrint", QString("<<"), [this] { MostraElenco(!m_elenco); }).In(m_sceltaPrint),
                      Pulsante("ImpostaButton", "Imposta...", [this] { Imposta(); })}),
             Tendina("DimCarta", "Formato foglio:", m_formato)
                 .VociDa([this] { return NomiFormati(); })
                 .AlCambio([this, &scelta] { scelta.Formato = m_formati.value(m_formato, scelta.Formato); }),
             Calcolato("DimFoglio", {}, [this] { return TestoDimensioneFoglio(); }),
             InLinea({Opzione("OrOrizzontale", "Orizzontale", scelta.Orizzontale, true),
                      Opzione("OrVerticale", "Verticale", scelta.Orizzontale, false)})});
    }

    Elemento GruppoScala()
    {
        const auto fissa = [this] { return !m_stampa.ScalaAuto; };
        const std::vector<ScalaPredefinita> scale = ScalePredefinite();
        // Rounds up, so that no index goes past the last column: 10 scales give (10 + 2) / 3 = 4
        // per column, and the columns hold 4, 4 and 2. With no scales this is 0, but the loop that
        // divides by it does not run.
        const std::size_t perColonna = (scale.size() + ColonneScale - 1) / ColonneScale;
        std::array<Elementi, ColonneScale> colonne;
        for (std::size_t i = 0; i < scale.size(); ++i)
            colonne[i / perColonna].push_back(Opzione(QString("Scala%1").arg(scale[i].Italiana),
                                                      QString("1 : %1").arg(scale[i].Denominatore), m_stampa.Scala,
                                                      scale[i].Denominatore));
        // The checks go from the plain mistake to the finer one: 0 or a negative number gets the
        // first message, while a positive number outside the limits gets the second. The field is
        // enabled only while the custom scale is chosen.
        const Elemento denominatore =
            Numero("Scala", {}, m_stampa.Denominatore, Frase("La scala non e' valida"))
                .Verifica([this] { return m_stampa.Denominatore > 0; }, "La scala deve essere maggiore di zero")
                .Verifica([this] { return Limiti::DenominatoreStampa.Ammette(m_stampa.Denominatore); },
                          "La scala deve essere compresa tra 1 : 1 e 1 : 10000000")
                .AttivoSe([this] { return m_stampa.Scala == ScalaPersonalizzata; });
        return Riquadro(
            "GruppoScala", "Scala:",
            {Affiancati({Pila(colonne[0]), Pila(colonne[1]), Pila(colonne[2])}).AttivoSe(fissa),
             InLinea({Opzione("ScalaPersonalizzata", "Personalizzata: 1 :", m_stampa.Scala, ScalaPersonalizzata)
                          .AlCambio([this] { PassaA("Scala"); }),
                      denominatore})
                 .AttivoSe(fissa),
             Spunta("ScalaAuto", "Adatta dimensione", m_stampa.ScalaAuto)});
    }

    Elemento GruppoOrigine()
    {
        return Riquadro(
            "GruppoOrigine", "Origine (in decimi di millimetro):",
            {InLinea({SulFoglio(Numero("OrX", QString("X:"), m_stampa.Origine.X, Frase("Origine X non valida")),
                                Frase("Origine X"), m_stampa.Origine.X, Qt::Horizontal),
                      SulFoglio(Numero("OrY", QString("Y:"), m_stampa.Origine.Y, Frase("Origine Y non valida")),
                                Frase("Origine Y"), m_stampa.Origine.Y, Qt::Vertical)})});
    }

    /// An origin from which the plot still reaches the printable area of the chosen sheet, in its orientation: one
    /// beyond its width or height plots a blank page.
    Elemento SulFoglio(Elemento campo, const char* nome, const double& origine, Qt::Orientation lato)
    {
        // The sheet is worked out anew at each check, because printer, paper size and orientation
        // may change after the field is built. The origin is compared directly with the area left
        // inside the margins, both ends excluded: a width of 2000 admits 1999 and -1999 but
        // refuses 2000. An empty string means that the value is accepted.
        campo.Nodo().Verifiche.push_back([this, nome, &origine, lato] {
            const Foglio foglio = FoglioDi(m_stampa.Stampante);
            const QSizeF area = foglio.Dimensioni.shrunkBy(foglio.Margini);
            const double misura = lato == Qt::Horizontal ? area.width() : area.height();
            const Intervallo limiti{
                .Minimo = -misura, .Massimo = misura, .MinimoEscluso = true, .MassimoEscluso = true};
            return limiti.Ammette(origine) ? QString() : DiInIntervallo(TraduciStringa(nome), limiti);
        });
        return campo;
    }

    Elemento GruppoIntervallo()
    {
        using enum IntervalloStampa;
        IntervalloStampa& modo = m_stampa.Intervallo;
        // Builds one corner of the window. The number completes the field names, giving xf1 and
        // yf1, then xf2 and yf2; PassaA looks for "xf1", so the names must keep this form. The
        // coordinates are enabled only while the window option is chosen.
        const auto angolo = [&](const QString& numero, const QString& testo, Punto2D& punto) {
            const auto coordinata = [&](const QString& nome, const QString& asse, double& valore, const char* errore) {
                return Controllato(CampoReale(nome + numero, asse, valore,
                                              {.Decimali = Impostazioni.DecimaliCoordinate, .Errore = errore}))
                    .AttivoSe([&modo] { return modo == Finestra; });
            };
            return InLinea({coordinata("xf", testo, punto.X, Frase("Coordinata X non valida")),
                            coordinata("yf", "y:", punto.Y, Frase("Coordinata Y non valida"))});
        };
        // Closes without Prepara, so the settings are neither checked nor saved on this way out.
        const auto seleziona = [this] { done(static_cast<int>(UscitaStampa::SelezionaFinestra)); };
        return Riquadro("GruppoIntervallo", "Intervallo di stampa:",
                        {Opzione("Visualizza", "Visualizza", modo, Visualizza),
                         Opzione("Estensione", "Estensione", modo, Estensione),
                         InLinea({Opzione("Finestra", "Finestra:", modo, Finestra).AlCambio([this] { PassaA("xf1"); }),
                                  Pulsante("SelezFinButton", "Selez.", seleziona, "SelezionaFinestra")
                                      .Suggerimento("Selezione grafica dei punti")}),
                         angolo("1", TraduciDizionario("Da x:"), m_stampa.FinestraDa),
                         angolo("2", TraduciDizionario("A x:"), m_stampa.FinestraA)});
    }

    Elemento GruppoOpzioniStampa()
    {
        // The check keeps a reference to the value, so fattore may only be given fields that
        // outlive the dialog's controls, such as those of m_stampa.
        const auto fattore = [this](const QString& asse, double& valore) {
            return Numero("Correz" + asse, QString(asse + ":"), valore, Frase("Il fattore di correzione non e' valido"))
                .Verifica([&valore] { return Limiti::CorrezioneStampa.Ammette(valore); },
                          "Il fattore di correzione deve essere maggiore di zero");
        };
        return Riquadro("GruppoOpzioni", "Opzioni:",
                        {Scritta("LbCorrezione", "Fattore di correzione (%):"),
                         InLinea({fattore("X", m_stampa.Correzione.X), fattore("Y", m_stampa.Correzione.Y)}),
                         Pila({Contatore("DimLinee", "Dimensione linee:", m_stampa.DimLinee,
                                         Limiti::DimLineeStampa.MinimoIntero(), Limiti::DimLineeStampa.MassimoIntero())
                                   .Suggerimento("Spessore del pennnino\\linea")}),
                         Spunta("CBOttimizzaImg", "Ottimizza immagini", m_stampa.OttimizzaImmagini)});
    }

    // One file name serves both directions: Stampa writes to it when printing to a file is ticked,
    // and StampaDaFile reads from it.
    Elemento GruppoFile()
    {
        return Riquadro("GruppoFile", "File:",
                        {InLinea({CampoTesto("NomeF", "Nome file:", m_stampa.NomeFile),
                                  PulsanteIcona(
                                      "SfogliaButton", "Sfoglia", [this] { Sfoglia(); }, "Cartella")}),
                         InLinea({Spunta("StampaSuFile", "Stampa su file", m_stampa.SuFile),
                                  Pulsante("StampaDaFileButton", "Stampa da file", [this] { StampaDaFile(); })})});
    }

    Elemento Numero(const QString& nome, const QString& testo, double& valore, const char* errore)
    {
        return Controllato(CampoReale(nome, testo, valore, {.Decimali = -1, .Errore = errore})).Larghezza(CifreBrevi);
    }

    /// Checks the field as it is left. Enter leaves it the focus, and runs every check by itself.
    Elemento Controllato(Elemento campo)
    {
        // The control's pointer is copied because campo is gone when the callback runs. The
        // dialog's focusWidget also stays on the field when the user merely switches to another
        // window, so that does not start a check either.
        return campo.AllUscita([this, controllo = campo.Nodo().Controllo] {
            if (focusWidget() != controllo)
                Convalida(controllo->objectName());
        });
    }

    /// Gives the focus to a field that the last choice enables.
    void PassaA(const QString& nome)
    {
        // Must come before Attiva: the field may still be disabled from the earlier choice, and a
        // disabled control cannot take the focus.
        Aggiorna();
        Attiva(nome);
    }

    // Rebuilds the list of paper sizes for the current printer, and has to run after each change
    // of printer or page setup. A chosen size that the printer does not list is added at the end,
    // so the index is never -1: with three listed sizes and a fourth one chosen, m_formato becomes
    // 3.
    void AggiornaFormatiCarta()
    {
        const QPageSize& scelto = m_stampa.Stampante.Formato;
        m_formati = DescriviStampante(m_stampa.Stampante.Nome).Formati;
        if (!m_formati.contains(scelto))
            m_formati.append(scelto);
        m_formato = static_cast<int>(m_formati.indexOf(scelto));
    }

    // Keeps the order of m_formati, because m_formato is an index into both lists.
    QStringList NomiFormati() const
    {
        QStringList nomi;
        for (const QPageSize& formato : m_formati)
            nomi << formato.name();
        return nomi;
    }

    // Millimetres divided by 10 give centimetres, and landscape swaps the sides: A4, 210 by 297
    // mm, is 21 by 29.7 cm upright and 29.7 by 21 cm in landscape.
    QString TestoDimensioneFoglio() const
    {
        QSizeF centimetri = m_stampa.Stampante.Formato.size(QPageSize::Millimeter) / 10;
        if (m_stampa.Stampante.Orizzontale)
            centimetri.transpose();
        const QString lati = TestoDecimali(centimetri.width(), 2) + " x " + TestoDecimali(centimetri.height(), 2);
        return QString(m_elenco ? "%1 cm." : "(H x L) %1 cm.").arg(lati);
    }

    void MostraElenco(bool visibile)
    {
        m_elenco = visibile;
        m_sceltaPrint->setText(visibile ? ">>" : "<<");
        if (visibile) {
            // Read anew at each opening. For an entry such as "Ufficio on LPT1:" the part before "
            // on " is kept, "Ufficio", and a name without " on " stays whole. This has to precede
            // the search below, which compares whole names.
            m_stampanti = ElencoStampanti();
            // Outside the NT family a system printer is listed as "name on port".
            if (!VerificaSistemaNT())
                for (QString& voce : m_stampanti)
                    voce = voce.section(" on ", 0, 0);
        }
        // Runs on closing too, which puts the selection back on the printer in the settings; it is
        // -1 when the list does not hold that name.
        m_stampante = static_cast<int>(m_stampanti.indexOf(m_stampa.Stampante.Nome));
    }

    // Tries the choice on the dialog's settings first, and passes it on to the program's current
    // printer only if that succeeded. An index outside the list gives an empty name. In both cases
    // the paper sizes are read again and the list is closed.
    void CambiaStampante()
    {
        const QString nome = m_stampanti.value(m_stampante);
        if (SelezionaStampante(m_stampa.Stampante, nome))
            SelezionaStampante(StampanteCorrente(), nome);
        else
            MostraMessaggio(TraduciStringa("La stampante selezionata non esiste o non e' disponibile al momento"));
        AggiornaFormatiCarta();
        MostraElenco(false);
    }

    void Imposta()
    {
        ImpostaPagina(m_stampa.Stampante, this);
        // The page setup works on the same printer choice and may have changed the paper size, so
        // list and index are brought back in line.
        AggiornaFormatiCarta();
    }

    void Sfoglia()
    {
        using enum RichiestaFile::Scopo;
        // Asks for a file to save when printing to a file is ticked, otherwise for one to open, as
        // StampaDaFile needs. Giving up keeps the name already there.
        m_stampa.NomeFile = ScegliFile({.Modo = m_stampa.SuFile ? Salva : Apri,
                                        .Titolo = TraduciDizionario("File"),
                                        .Filtro = TraduciDizionario("Report files|*.rpt|Tutti i files|*.*"),
                                        .Percorso = m_stampa.NomeFile,
                                        .Estensione = "rpt"})
                                .value_or(m_stampa.NomeFile);
    }

    /// Checks what the plot will use, and stores the settings.
    bool Prepara()
    {
        if (!Convalida())
            return false;
        // With automatic fitting no scale is needed, so a missing one counts only when fitting is
        // off.
        if (!m_stampa.ScalaAuto && m_stampa.Scala == NessunaScala) {
            MostraErrore(TraduciStringa("Non e' stata specificata la scala"));
            return false;
        }
        // A failed save is reported but does not stop the plot, which uses the settings in memory.
        if (const Esito esito = SalvaImpostazioniStampa(m_stampa); !esito)
            MostraErrore(esito.Motivo());
        return true;
    }

    // Prints or writes the file, then closes the dialog. A missing file name, failed checks and
    // giving up at the PDF's name leave it open.
    void Stampa()
    {
        // Tested before Prepara, so that nothing is saved while the file name is missing; a name
        // made only of blanks counts as missing.
        if (m_stampa.SuFile && m_stampa.NomeFile.trimmed().isEmpty()) {
            MostraErrore(TraduciStringa("Non e' stato specificato il nome del file"));
            return Attiva("NomeF");
        }
        if (!Prepara())
            return;
        constexpr const char* annuncio = "Stampa in corso ...";
        ScriviMessaggio(annuncio);
        const Risultato<bool> stampato = Emetti(m_stampa);
        if (!stampato) {
            MostraErroreStampa(stampato.Motivo());
            ScriviMessaggio(TraduciFormato("Errore durante la stampa (%s)", stampato.Motivo()));
        } else if (*stampato) {
            ConcludiAnnuncio(annuncio, "terminata");
        } else {
            return ConcludiAnnuncio(annuncio, "- Annullato -");
        }
        // Reached after an error as well as after a success, so Stampato tells the caller that
        // printing was tried and not that it worked.
        done(static_cast<int>(UscitaStampa::Stampato));
    }

    void Anteprima()
    {
        // The preview also checks and saves the settings, and it records the pages anew from them,
        // so it shows the values now in the fields.
        if (Prepara())
            MostraAnteprima(StampaEntita(m_stampa));
    }

    // Sends a recorded page file to the chosen printer. Scale, origin and the other plot options
    // play no part, since the pages are already laid out, and the dialog stays open afterwards.
    void StampaDaFile()
    {
        const QString file = m_stampa.NomeFile.trimmed();
        if (!EsisteFile(file)) {
            MostraErrore(TraduciStringa("Il file non esiste"));
            return Attiva("NomeF");
        }
        const Risultato<Pagine> pagine = LeggiFilePagine(file);
        // Reading and printing end in one Esito, so a single message covers both failures. If
        // reading fails, StampaPagine is not called.
        const Esito esito = pagine ? Esito(StampaPagine(*pagine, m_stampa.Stampante.Nome)) : Esito(pagine);
        if (!esito)
            MostraErrore(TraduciFormato("Errore durante la stampa del file\n(%s)", esito.Motivo()));
    }

    // Belongs to the caller and must outlive the dialog, as the fields and callbacks hold
    // references into it.
    ImpostazioniStampa& m_stampa;
    // Holds the chosen paper size at all times once the constructor has run; see
    // AggiornaFormatiCarta.
    QList<QPageSize> m_formati;
    int m_formato = 0;
    bool m_elenco = false; ///< Whether the list of printers shows in place of the name.
    QStringList m_stampanti;
    // Index into m_stampanti, or -1 when the current printer is not in it, as before the list is
    // first read.
    int m_stampante = -1;
    QPushButton* m_sceltaPrint = nullptr;
};

} // namespace

UscitaStampa MostraFinStampa(ImpostazioniStampa& stampa)
{
    TFinStampa finestra(stampa);
    // The codes given to done come back through result. They must differ from 0, which is
    // QDialog's code for a rejected dialog.
    return finestra.Esegui() ? static_cast<UscitaStampa>(finestra.result()) : UscitaStampa::Annullato;
}

} // namespace korvine
