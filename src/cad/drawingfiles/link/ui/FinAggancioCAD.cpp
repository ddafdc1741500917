/*
 * Lets the user pick and edit an entry for an outside CAD program, then links the drawing to it.
 * The dialog runs in one of two modes, settled when it is built: radio buttons over fixed
 * positions, or a list of entries with codes. In both, the controls edit one working copy,
 * `m_dati`, while `m_mostrata` or `m_codice` tells which entry it belongs to. Changing the
 * selection first stores the working copy under the old key, then `Mostra` loads the new entry and
 * points the file pickers at its program.
 */
#include "cad/drawingfiles/link/ui/FinAggancioCAD.h"

#include "cad/core/Azioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/Compatibilita.h"
#include "cad/drawingfiles/link/ApplicazioniCAD.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QShortcut>
#include <QStorageInfo>

namespace korvine {
namespace {

/// The caption of the item that repeats the last link.
QString UltimoCollegamento;

// Keeps a copy of the name for the menu caption, so it has to run again after anything that may
// change the last link.
void AggiornaMenuCollegamentoCAD()
{
    UltimoCollegamento = NomeUltimoCollegamentoCAD();
}

/// What the three pickers of the program file show.
struct SceltaEseguibile {
    QStringList Dischi;
    QDir Cartella;
    QStringList Cartelle;
    QStringList Eseguibili;
    int Disco = 0;
    int Sottocartella = -1;
    int Eseguibile = -1;

    // A mounted volume whose root is not a directory is left out. `Disco` is an index into this
    // list.
    SceltaEseguibile()
    {
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            if (QFileInfo(volume.rootPath()).isDir())
                Dischi.append(volume.rootPath());
    }

    // The lists are read anew, so the three indexes are set again too. Without a file name, or
    // with one that is not in the folder, no program is selected.
    void Apri(const QString& cartella, const QString& file = {})
    {
        // Cleaning resolves the ".." that a double click may append: "/opt/cad/.." becomes "/opt".
        Cartella = QDir(QDir::cleanPath(cartella));
        // Only "." is left out; ".." stays in the list as the way up.
        Cartelle = Cartella.entryList(QDir::Dirs | QDir::NoDot, QDir::Name | QDir::IgnoreCase);
        Eseguibili = Cartella.entryList(QDir::Files | QDir::Executable);
        Disco = static_cast<int>(Dischi.indexOf(QStorageInfo(Cartella).rootPath()));
        Sottocartella = -1;
        Eseguibile = static_cast<int>(Eseguibili.indexOf(file));
    }

    // With no program selected this is the folder itself, also in quotes.
    QString Testo() const
    {
        return '"' + (Eseguibile < 0 ? Cartella.path() : Cartella.filePath(Eseguibili[Eseguibile])) + '"';
    }
};

class TFinAggancioCAD : public Dialogo {
public:
    TFinAggancioCAD() : Dialogo("FinAggancioCAD", "Collega")
    {
        // Both conditions read the members at the time they are called, so they follow the
        // selection.
        const auto conPrototipo = [this] { return m_codificato ? ConPrototipo(m_codice) : ConPrototipo(m_mostrata); };
        // A program without a prototype can have its parameters edited at any time; one with a
        // prototype only while the box is ticked.
        const auto prototipoAttivo = [this, conPrototipo] { return !conPrototipo() || m_dati.UsaPrototipo; };
        Componi({
            Affiancati({m_codificato ? ElencoCodificato() : ElencoFisso(), SceltaProgramma()}),
            Tendina("ElencoFormati", "Scegliere il formato del DXF:", m_dati.Configurazione, NomiConfigurazioni()),
            CampoTesto("NomeApplicazione", "Inserire il nome dell'applicazione:", m_dati.Nome)
                .AlCambio([this] { MostraNome(); })
                .VisibileSe([=, this] { return m_codificato ? !conPrototipo() : ConNomeLibero(m_mostrata); }),
            Spunta("UsaPrototipo", "Usa impostazioni da disegno AutoCAD (DWG):", m_dati.UsaPrototipo)
                .VisibileSe(conPrototipo),
            Scritta("TitParametri", "Inserire i parametri da passare all'applicazione:")
                .VisibileSe(std::not_fn(conPrototipo)),
            InLinea({CampoTesto("Parametri", {}, m_dati.Parametri).AttivoSe(prototipoAttivo),
                     Pulsante("SfogliaButton", "Sfoglia...", [this] { Sfoglia(); })
                         .AttivoSe(prototipoAttivo)
                         .VisibileSe(conPrototipo)}),
            Spunta("CbAttivaRibbon", "Attiva il Ribbon dopo il collegamento", m_dati.Ribbon).VisibileSe([this] {
                return ConRibbon();
            }),
            Spunta("Verifica", "Controlla disegni esistenti", m_verifica),
        });
        AllaConferma([this] { return Collega(); });
        // Storing an empty code selects the fixed list, a code the coded one. The mode is read
        // once per dialog, so the change shows when it is next opened.
        AlTastoF10("ElencoEseguibili", [this] { ImpostaCodiceMostrato(m_codificato ? "" : "ACAD2000"); });
        // The dialog closes after this question whatever the answer.
        AlTastoF10("ElencoFormati", [] {
            if (MostraMessaggioDomanda(TraduciDizionario("Rigenerare tutti i collegamenti con Autocad?")) ==
                Risposta::Si)
                RigeneraCollegamentiAutoCAD();
        });
        // The entry is loaded last, because composing the fixed list has by now set `m_mostrata`.
        if (m_codificato)
            CaricaElencoApplicazioni(CodiceMostrato());
        else
            Mostra(LeggiApplicazioneFissa(m_mostrata));
    }

private:
    // The names are added in order of position, so the index of a button is also the position of
    // its entry.
    Elemento ElencoFisso()
    {
        QStringList nomi;
        for (int posizione = 0; posizione < ApplicazioniFisse; ++posizione)
            nomi.append(LeggiApplicazioneFissa(posizione).Nome);
        m_scelta = m_mostrata = PosizioneMostrata();
        return GruppoOpzioni("ElencoApplicazioni", "Scegliere l'applicazione desiderata:", m_scelta, nomi, 2)
            .AlCambio([this] {
                // By now `m_scelta` is the new button while `m_dati` still holds the old entry.
                // Going from 3 to 5, the exchange yields 3 to save under and leaves 5 in
                // `m_mostrata` for the load.
                SalvaApplicazioneFissa(std::exchange(m_mostrata, m_scelta), m_dati);
                Mostra(LeggiApplicazioneFissa(m_mostrata));
            });
    }

    Elemento ElencoCodificato()
    {
        const auto seleziona = [this] {
            // An entry that cannot be stored stays in front, to be mended.
            CaricaElencoApplicazioni(SalvaApplicazioneCorrente() ? m_codici.value(m_scelta) : m_codice);
        };
        // `m_dati` is not cleared, so a new entry starts as a copy of the one shown. The refresh
        // comes before the focus, since a disabled field cannot take it.
        const auto nuovo = [this] {
            m_nuovo = true;
            Aggiorna();
            Attiva("CodeApp");
        };
        // The empty code matches no entry, so the first one is shown next.
        const auto elimina = [this] {
            EliminaApplicazione(m_codice);
            CaricaElencoApplicazioni({});
        };
        return Riquadro(
            "ElencoApplicazioni", "Scegliere l'applicazione desiderata:",
            {
                Lista("ListaApp", {}, m_scelta).VociDa([this] { return m_voci; }).AlCambio(seleziona).Larghezza(36),
                InLinea({CampoTesto("CodeApp", {}, m_codiceScritto, {.Maiuscolo = true})
                             .AttivoCon(m_nuovo)
                             .AllUscita([this] { AccettaCodice(); }),
                         Pulsante("Nuovo", "Nuovo", nuovo), Pulsante("Elimina", "Elimina", elimina)}),
            });
    }

    // The pickers write the path into the text field, but typing there does not move the pickers.
    Elemento SceltaProgramma()
    {
        // Opening a folder clears the selected program, so the path becomes the bare folder until
        // a program is chosen.
        const auto apri = [this](const QString& cartella) {
            m_file.Apri(cartella);
            m_dati.Eseguibile = m_file.Testo();
        };
        return Riquadro("Label1", "Scegliere la directory e l'eseguibile desiderati:",
                        {
                            Tendina("ElencoDischi", {}, m_file.Disco, m_file.Dischi).AlCambio([=, this] {
                                apri(m_file.Dischi.value(m_file.Disco));
                            }),
                            Affiancati({
                                Lista("ElencoDirectory", {}, m_file.Sottocartella)
                                    .VociDa([this] { return m_file.Cartelle; })
                                    .AlDoppioClic([=, this] {
                                        apri(m_file.Cartella.filePath(m_file.Cartelle.value(m_file.Sottocartella)));
                                    }),
                                Lista("ElencoEseguibili", {}, m_file.Eseguibile)
                                    .VociDa([this] { return m_file.Eseguibili; })
                                    .AlCambio([this] { m_dati.Eseguibile = m_file.Testo(); }),
                            }),
                            CampoTesto("StringaAggancio", {}, m_dati.Eseguibile).Larghezza(40),
                        });
    }

    /// The key acts in one control alone, and closes the dialog.
    void AlTastoF10(const QString& controllo, Azione azione)
    {
        // The control is looked up by name, so this must come after `Componi`.
        auto* tasto = new QShortcut(Qt::Key_F10, findChild<QWidget*>(controllo), nullptr, nullptr, Qt::WidgetShortcut);
        connect(tasto, &QShortcut::activated, this, [this, azione = std::move(azione)] {
            azione();
            reject();
        });
    }

    // The caller must already have set `m_mostrata` or `m_codice` to the entry that is passed.
    void Mostra(const ApplicazioneCAD& applicazione)
    {
        m_dati = applicazione;
        // The quotes are taken off a copy, since the file test needs the bare path while `m_dati`
        // keeps the stored form. If the program is not found, only the pickers move to the program
        // folder; the stored path stays.
        const QString programma = RisolviPercorso(QString(m_dati.Eseguibile).remove('"'));
        if (EsisteFile(programma))
            m_file.Apri(CartellaDelFile(programma), NomeDelFile(programma));
        else
            m_file.Apri(Programma.CartellaProgramma);
    }

    /// Shows the entry with that code, or else the first.
    void CaricaElencoApplicazioni(const QString& codice)
    {
        // The caller may pass `m_codice` itself, so the wanted code is copied before the members
        // change.
        const QString cercato = TagliaSpazi(codice);
        m_codici = CodiciApplicazioni();
        m_voci.clear();
        m_scelta = 0;
        for (const QString& altro : m_codici) {
            // Taken before the append, the size is the row that this entry is about to get.
            if (UgualiSenzaCaso(altro, cercato))
                m_scelta = static_cast<int>(m_voci.size());
            m_voci.append(altro + " - " + LeggiApplicazione(altro).Nome);
        }
        // The list must hold at least one code, because row 0 is read when nothing matches.
        m_codiceScritto = m_codice = m_codici[m_scelta];
        m_nuovo = false;
        Mostra(LeggiApplicazione(m_codice));
    }

    // The fixed list offers the switch for all its entries, the coded one for just two types.
    bool ConRibbon() const
    {
        const TipoApplicazione tipo = TipoApplicazioneDaCodice(m_codice);
        return !m_codificato || tipo == TipoApplicazione::Acad2011 || tipo == TipoApplicazione::Lt2011;
    }

    /// Without the switches that are hidden for this entry.
    ApplicazioneCAD Mostrata() const
    {
        // The switches are cleared in a copy, so `m_dati` keeps what the user ticked.
        ApplicazioneCAD applicazione = m_dati;
        applicazione.Ribbon &= ConRibbon();
        applicazione.UsaPrototipo &= !m_codificato || ConPrototipo(m_codice);
        return applicazione;
    }

    /// Says what stands in the way of storing the entry shown, if anything does.
    bool SalvaApplicazioneCorrente() const
    {
        // The check comes first because it yields a reason to show; the store itself reports just
        // success or failure.
        if (const QString errore = VerificaApplicazione(Mostrata()); !errore.isEmpty()) {
            MostraMessaggio(TraduciFormato("Attenzione! %s", errore));
            return false;
        }
        return SalvaApplicazione(m_codice, Mostrata());
    }

    void MostraNome()
    {
        if (m_codificato) {
            // Quietly: an entry that cannot be stored stays as it was until Ok or another entry says why.
            SalvaApplicazione(m_codice, Mostrata());
            // The row is changed in place. Reloading the list would replace `m_dati` while the
            // user is still typing.
            m_voci[m_scelta] = m_codice + " - " + m_dati.Nome;
        } else {
            // Each button is found by the group's name followed by its position, such as
            // "ElencoApplicazioni3".
            findChild<QAbstractButton*>("ElencoApplicazioni" + QString::number(m_mostrata))
                ->setText(TagliaSpazi(m_dati.Nome));
        }
    }

    // Runs when the code field is left. On either failure the former code returns, the focus goes
    // back to the field, and `m_nuovo` stays set so that the user can try again.
    void AccettaCodice()
    {
        if (const QString errore = VerificaCodiceApplicazione(m_codiceScritto); !errore.isEmpty()) {
            m_codiceScritto = m_codice;
            MostraMessaggio(TraduciFormato("Attenzione! %s", errore));
            Attiva("CodeApp");
            return;
        }
        // Storing uses `m_codice`, so the new code has to be in place first; the old one is kept
        // to undo that.
        const QString precedente = std::exchange(m_codice, TagliaSpazi(m_codiceScritto));
        if (!SalvaApplicazioneCorrente()) {
            m_codiceScritto = m_codice = precedente;
            Attiva("CodeApp");
            return;
        }
        // The reload gives the new entry its row and, by clearing `m_nuovo`, locks the code field
        // again.
        CaricaElencoApplicazioni(m_codice);
    }

    void Sfoglia()
    {
        // The picker starts in the folder of the current prototype, which is kept if no file is
        // chosen.
        m_dati.Parametri = ScegliFile({.Titolo = TraduciDizionario("Seleziona prototipo"),
                                       .Filtro = TraduciDizionario("File prototipo|*.dwg"),
                                       .Percorso = CartellaDelFile(TagliaSpazi(m_dati.Parametri)),
                                       .Estensione = "dwg"})
                               .value_or(m_dati.Parametri);
    }

    bool Collega() const
    {
        // An entry with a code must be stored before it is linked; if that fails, no link is
        // tried.
        if (m_codificato)
            return SalvaApplicazioneCorrente() && CollegaApplicazione(m_codice, Mostrata(), m_verifica);
        return CollegaApplicazioneFissa(m_mostrata, Mostrata(), m_verifica);
    }

    // Initialised before the constructor's body, which chooses the controls by it, and constant
    // while the dialog lives.
    const bool m_codificato = !CodiceMostrato().isEmpty();
    ApplicazioneCAD m_dati;
    SceltaEseguibile m_file;
    bool m_verifica = true;
    int m_scelta = 0;   ///< The row or the radio button that is selected.
    int m_mostrata = 0; ///< The fixed position that `m_dati` belongs to.
    QString m_codice;   ///< The coded entry that `m_dati` belongs to.
    // The text of the code field, which differs from `m_codice` until it is accepted.
    QString m_codiceScritto;
    // Set from the press of Nuovo until the list is next loaded.
    bool m_nuovo = false;
    // Runs parallel to `m_voci`: `m_scelta` is the row in both.
    QStringList m_codici;
    QStringList m_voci;
};

} // namespace

void RegistraCollegamentoCAD()
{
    RegistraAzione("FileCollega", [] {
        TFinAggancioCAD().Esegui();
        // Reached after the dialog closes, whether or not a link was made.
        AggiornaMenuCollegamentoCAD();
    });
    RegistraAzione("FileAggancioUltimoCAD", AvviaUltimoCollegamentoCAD);
    RegistraDidascalia("FileAggancioUltimoCAD", [] { return UltimoCollegamento; });
    MostraVoceSe("FileAggancioUltimoCAD", [] { return false; });
    AggiornaMenuCollegamentoCAD();
}

} // namespace korvine
