/*
 * Sends the job's points to an outside map viewer and takes its answers back without blocking the
 * program. ApriVisoreMappe reads the points, settles the UTM zone and starts a ScambioMappa, which
 * writes the list file, launches the viewer and polls it on a timer. Once the viewer has ended,
 * the answers file decides whether the list, read again from disk, replaces the points and whether
 * a picture is placed; only then are both files removed.
 */
#include "farm/prescription/VisoreMappe.h"

#include "cad/core/FileProvvisori.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/ProgrammiProduttore.h"
#include "cad/raster/Immagini.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/prescription/ListaVisore.h"
#include "farm/prescription/Scambio.h"
#include "geometry/Datum.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/ProcessoFiglio.h"
#include "platform/Tentativi.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace korvine {
namespace {

using namespace std::chrono_literals;

QString ProgrammaVisore()
{
    return ProgrammaDelProduttore("Tundrel").Programma;
}

std::optional<FusoUTM> FusoPerIlVisore()
{
    const std::optional<FusoUTM> fuso = FusoDaEsportare();
    if (fuso)
        RiuscitoOAvvisa(ScriviFusoPredefinito(*fuso));
    return fuso;
}

ListaVisore ConvertiPunti(std::vector<PuntoLavoro> punti, const FusoUTM& fuso)
{
    const Attesa attesa(TraduciStringa("Conversione coordinate in corso..."));
    return {std::move(punti), fuso};
}

// Record is an index into the table, so it is checked before the old contents are overwritten. A
// Record of -1 becomes the largest size_t, fails the range test and never indexes anything.
Esito SostituisciPunti(std::vector<PuntoLavoro> nuovi)
{
    const Attesa attesa(TraduciStringa("Conversione coordinate in corso..."));
    return PuntiDelLavoro().Modifica([&](std::vector<PuntoLavoro>& punti) {
        // The table may have been edited while the viewer was open, and then a record is no longer where it was.
        for (PuntoLavoro& punto : nuovi)
            if (std::size_t(punto.Record) >= punti.size() || punti[punto.Record] != punto)
                punto.Record = -1;
        punti = std::move(nuovi);
    });
}

/// One run of the viewer. Destroying it closes the viewer and removes the two files that they share.
class ScambioMappa : public QObject {
public:
    explicit ScambioMappa(ListaVisore lista) : QObject(QCoreApplication::instance()), m_lista(std::move(lista)) {}
    ~ScambioMappa() override { Chiudi(); }

    void Avvia()
    {
        const Esito esito = Tenta([this] {
            // The two files lie in the run's folder, which the viewer learns from the list's name.
            const Risultato<QString> cartella = CartellaProvvisoria();
            Esigi(cartella);
            m_fileLista = *cartella + Lavoro.LavoroCorrente + ".csv";
            m_fileRisposte = *cartella + "FIni.ini";
            // Answers left by an earlier run would otherwise be taken for this one's if the viewer
            // ends without writing any.
            Esigi(EliminaFile(m_fileRisposte));
            Esigi(ScriviRighe(m_fileLista, m_lista.Righe));
            Esigi(m_visore.Avvia({.Programma = ProgrammaVisore(), .Argomenti = {RisolviPercorso(m_fileLista)}}));
        });
        if (!RiuscitoOAvvisa(esito))
            return Chiudi();
        m_controllo.callOnTimeout(this, [this] { Controlla(); });
        m_controllo.start(100ms);
    }

private:
    void Controlla()
    {
        // A dialog may be working on the job: the answers wait until it has closed.
        if (m_visore.InEsecuzione() || QGuiApplication::modalWindow())
            return;
        // Stopped first, since each later tick would find the viewer ended and take the answers
        // again.
        m_controllo.stop();
        ApplicaRisposte();
        Chiudi();
    }

    void ApplicaRisposte() const
    {
        const FileIni risposte(m_fileRisposte);
        const bool punti = risposte.LeggiTesto("Punti", "Salva") == u"true";
        const bool immagine = risposte.LeggiTesto("Immagine", "Aggiungi") == u"true";
        // The job is told by the path of its points file, noted when the run began; without this
        // test the answers could land in another job.
        if ((punti || immagine) && FileLavoro(FileDi::Punti) != m_filePunti) {
            MostraErrore(TraduciStringa("Il lavoro corrente è cambiato: i dati della mappa non sono stati caricati"));
            return;
        }
        if (punti && CaricaPunti())
            DisegnaPlanimetria();
        if (immagine && PosaImmagineMappa(risposte, m_lista.Fuso))
            DisegnaPlanimetria();
    }

    // The list is read and parsed before the question is put, so an unusable file never leads to a
    // request to delete points.
    bool CaricaPunti() const
    {
        const auto righe = LeggiRighe(m_fileLista);
        if (!RiuscitoOAvvisa(righe))
            return false;
        auto punti = m_lista.Rileggi(*righe);
        if (!RiuscitoOAvvisa(punti))
            return false;
        const QString domanda = TraduciStringa("Eliminare i dati presenti nel lavoro e caricare i punti della lista?");
        if (!LavoroSenzaPunti() && MostraMessaggioDomanda(domanda) != Risposta::Si)
            return false;
        // The points, the kind of import and the outline go in together: a kill leaves all of them as they were.
        return RiuscitoOAvvisa(TuttoONiente([&]() -> Esito {
            if (const Esito sostituiti = SostituisciPunti(std::move(*punti)); !sostituiti)
                return sostituiti;
            if (LeggiTipoImportLavoro().isEmpty())
                Esigi(ScriviTipoImportLavoro("GM"));
            CreaContornoDaPunti(false, ChiusuraContorno::ComePrima);
            return {};
        }));
    }

    // Also runs again from the destructor, where removing a file already gone merely fails. The
    // viewer ends first, so that it no longer holds the files.
    void Chiudi()
    {
        m_visore.Termina();
        for (const QString& file : {m_fileLista, m_fileRisposte})
            if (!file.isEmpty())
                QFile::remove(RisolviPercorso(file));
    }

    const ListaVisore m_lista;
    const QString m_filePunti = FileLavoro(FileDi::Punti);
    QString m_fileLista;
    QString m_fileRisposte;
    ProcessoFiglio m_visore;
    QTimer m_controllo;
};

} // namespace

bool PosaImmagineMappa(const FileIni& risposte, const FusoUTM& fuso)
{
    // A key that is missing or holds no number in its range spoils the placing, as a picture of no size does.
    bool letti = true;
    // After the first bad key letti stays false and each later call gives 0; the arithmetic runs
    // on and its result is refused below.
    const auto numero = [&](const char* chiave, const Intervallo& limiti) {
        const std::optional<double> valore = LeggiReale(risposte.LeggiTesto("Immagine", chiave));
        letti = letti && valore && limiti.Ammette(*valore);
        return letti ? *valore : 0;
    };
    constexpr Intervallo latitudini{.Minimo = -90, .Massimo = 90}, longitudini{.Minimo = -180, .Massimo = 180};
    const auto angolo = [&](const char* latitudine, const char* longitudine) {
        const PosizioneGeografica gradi{numero(latitudine, latitudini) * PiGreco / 180,
                                        numero(longitudine, longitudini) * PiGreco / 180};
        return GeograficheAUTM(gradi, fuso.Zona, fuso.Sud).Punto.XY();
    };
    // Crossing the coordinates of the top left and bottom right corners gives the bottom left one
    // as origin and the top right one opposite. Both are converted in the same zone, so they share
    // one grid.
    InfoImmagini immagine{.Origine = angolo("RightBottomLat", "TopLeftLon")};
    const Punto2D pixel{numero("FinWidth", Limiti::Conteggio), numero("FinHeight", Limiti::Conteggio)};
    const Punto2D lati = angolo("TopLeftLat", "RightBottomLon") - immagine.Origine;
    // The mean of the metres per pixel along the two sides: 1200 by 820 metres on 600 by 400
    // pixels give 2 and 2.05, so 2.025. A size of 0 pixels gives an infinity or NaN, which the
    // next test refuses.
    const double scala = (lati.X / pixel.X + lati.Y / pixel.Y) / 2;
    if (!letti || !(scala > 0) || !std::isfinite(scala))
        return RiuscitoOAvvisa(Errore("Le dimensioni dell'immagine restituita dalla mappa non sono valide"));
    if (!CambiaFigura(immagine, risposte.LeggiTesto("Immagine", "NomeImmagine")))
        return false;
    immagine.Scala = {scala, scala};
    // The old pictures go only now that the new one has loaded.
    SvuotaListaImmagini();
    ImmaginiDisegno.push_back(std::move(immagine));
    return true;
}

void ApriVisoreMappe()
{
    if (!VerificaProgrammaInstallato("Tundrel", {.Programma = ProgrammaVisore()}))
        return;
    auto punti = PuntiDelLavoro().Leggi();
    if (!RiuscitoOAvvisa(punti))
        return;
    const std::optional<FusoUTM> fuso = FusoPerIlVisore();
    if (!fuso)
        return;
    static QPointer<ScambioMappa> scambio;
    // The old run must go before the new one starts, because its destructor deletes files whose
    // names the new run may use again. Deleting a null pointer does nothing.
    delete scambio;
    scambio = new ScambioMappa(ConvertiPunti(std::move(*punti), *fuso));
    scambio->Avvia();
}

} // namespace korvine
