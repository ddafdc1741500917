// The calibration of an image from three points, with a scale for each axis.
#include "cad/core/Messaggi.h"
#include "cad/dialogs/FinestraTesto.h"
#include "cad/raster/PannelloImmagine.h"
#include "cad/raster/ui/FinCalibrazione.h"
#include "cad/raster/ui/VistaImmagine.h"
#include "platform/Conversioni.h"

#include <QAbstractButton>

namespace korvine {
namespace {

// Takes an index counted from 0: 0 gives P1 and 2 gives P3.
QString NomePunto(int indice)
{
    return 'P' + QString::number(indice + 1);
}

// Y is written as north and X as east, north first. The rotation is held in radians and shown in
// gons, whatever the user's unit: a quarter turn, pi / 2, gives 100.0000. The question and the
// report share this text.
QString TestoRisultato(const CalibrazioneParametri& posa)
{
    return TraduciFormato("Variazione di scala Nord:  1: %s\nVariazione di scala Est:  1: %s\nRotazione degli assi: %s "
                          "g.\nCoordinata Nord di origine: %s\nCoordinata Est di origine: %s",
                          TestoDecimali(posa.Scala.Y, 6), TestoDecimali(posa.Scala.X, 6),
                          TestoDecimali(posa.Rotazione * 200 / PiGreco, 4), TestoDecimali(posa.Origine.Y, 3),
                          TestoDecimali(posa.Origine.X, 3));
}

// Builds the report line by line from the points stored in the image and from a pose already
// calculated; it calculates nothing itself.
QStringList Resoconto(const InfoImmagini& immagine, const QString& titolo, const CalibrazioneParametri& posa)
{
    QStringList righe{"", titolo, "", TraduciStringa("IMMAGINE:"), immagine.File.toLower(), ""};
    righe << TraduciStringa("PUNTI DI RIFERIMENTO RASTER:");
    for (int i = 0; const InfoImgPtCal& punto : immagine.Parametri)
        righe << TraduciFormato("Il punto %s sul raster ha coordinate (N,E)=(%s,%s)", NomePunto(i++),
                                TestoDecimali(punto.Immagine.Y, 2), TestoDecimali(punto.Immagine.X, 2));
    const auto nord = [&](int i) { return TestoDecimali(immagine.Parametri[i].Reale.Y, 3); };
    const auto est = [&](int i) { return TestoDecimali(immagine.Parametri[i].Reale.X, 3); };
    const auto reale = [&](int i) {
        return TraduciFormato("Il punto %s ha coordinate reali (N,E)=(%s,%s)", NomePunto(i), nord(i), est(i));
    };
    // P2 is not entered in real coordinates: it takes its north from P1 and its east from P3. With
    // P1 at (N,E) = (100,50) and P3 at (300,400), P2 is (100,400). The result text is split so
    // that each of its rows becomes a line of the list.
    return righe << "" << TraduciStringa("PUNTI DI RIFERIMENTO REALI:") << reale(0)
                 << TraduciFormato("Il punto derivato P2 ha coordinate reali (N,E)=(%s,%s)", nord(0), est(2))
                 << reale(2) << "" << TraduciStringa("RISULTATI DEL CALCOLO:") << TestoRisultato(posa).split('\n');
}

// Works without a table, straight on the three points of the current image. What is picked is
// therefore stored at once and is still there after the window is cancelled or left for the
// drawing.
class TFRasterCalPar : public Dialogo {
public:
    TFRasterCalPar() : Dialogo("FRasterCalPar", "Calibrazione per parametri")
    {
        Componi({Riquadro("GBImmagine", "Seleziona punti da immagine",
                          {Scritta("Label1", "Selezionare i punti P1, P2, P3 in senso antiorario."),
                           Scritta("Label2", "Il punto p1 sara' quello che avra' il valore di Est e Nord minore."),
                           Scritta("Label3", "Il punto p3 sara' quello che avra' il valore di Est e Nord maggiore."),
                           Pulsante("SelDaImmagine", "Selezione da immagine", [this] { ScegliSuImmagine(); })}),
                 Riquadro("GBReali", "Selezione punti coordinate reali",
                          {SulRaster("coP1", 0),
                           Reale(0, Frase("Attenzione: coordinata Nord di P1 errata"),
                                 Frase("Attenzione: coordinata Est di P1 errata")),
                           SulRaster("cop2", 1), SulRaster("cop3", 2),
                           Reale(2, Frase("Attenzione: coordinata Nord di P3 errata"),
                                 Frase("Attenzione: coordinata Est di P3 errata")),
                           PulsanteRisposta("SelDaGrafica", "Selezione da grafica", FinCalibrazione::SulDisegno)})},
                {Pulsante("Anteprima", "Anteprima", [this] { Calcola(true); }),
                 Predefinito(Pulsante("Calcola", "Calcola", [this] { Calcola(false); })),
                 PulsanteAnnulla("Annulla").In(m_chiudi)});
    }

private:
    // The text is made from `m_punti` whenever the element asks for it, so it can follow a new
    // pick. Like the rest of the window it puts Y before X.
    Elemento SulRaster(const QString& nome, int i)
    {
        return Calcolato(nome, {}, [this, i] {
            return Format(TraduciPerModulo("Il punto %s sul raster ha coordinate (%s,%s)"), NomePunto(i),
                          TestoDecimali(m_punti[i].Immagine.Y, 2), TestoDecimali(m_punti[i].Immagine.X, 2));
        });
    }

    // The field names follow from the index: P1, with 0, gets Edit1 and Edit2, and P3, with 2,
    // gets Edit3 and Edit4. An index of 1 would repeat Edit2, so this serves only those two
    // points.
    Elemento Reale(int i, const char* erroreNord, const char* erroreEst)
    {
        return InLinea(
            {CampoReale("Edit" + QString::number(i + 1), "e dovrebbe avere coordinate (N,E):", m_punti[i].Reale.Y,
                        {.Decimali = 3, .Errore = erroreNord})
                 .Larghezza(14),
             CampoReale("Edit" + QString::number(i + 2), {}, m_punti[i].Reale.X, {.Decimali = 3, .Errore = erroreEst})
                 .Larghezza(14)});
    }

    void ScegliSuImmagine()
    {
        // The weights go to 0 first and return to 1 one by one as points are accepted. If the user
        // closes the picture after two picks, the third point keeps its old coordinates but has
        // weight 0.
        for (InfoImgPtCal& punto : m_punti)
            punto.Peso = 0;
        // Counts the points accepted in this round and is also the index of the next one. The
        // callbacks hold it by reference, which works because `SelezionaPuntiSuImmagine` returns
        // only when its window is closed.
        int dati = 0;
        SelezionaPuntiSuImmagine(*ImmagineCorrente(),
                                 {.Segnati = [&] { return std::vector(m_punti.begin(), m_punti.begin() + dati); },
                                  .Prossimo = [&] { return dati < 3 ? std::optional(NomePunto(dati)) : std::nullopt; },
                                  .Accetta =
                                      [&](Punto2D pixel) {
                                          // The real coordinates are carried over, so picking the
                                          // pixels again does not lose what was typed or taken
                                          // from the drawing. The count goes up only after the
                                          // point is stored, because it is the index used here.
                                          m_punti[dati] = {NomePunto(dati), pixel, m_punti[dati].Reale, 1};
                                          ++dati;
                                      }});
    }

    // Serves both buttons: with `resoconto` it shows the report and leaves the image alone,
    // otherwise it asks and then proposes the pose. Fields that do not pass `Convalida` stop both.
    void Calcola(bool resoconto)
    {
        if (!Convalida())
            return;
        const Risultato<CalibrazioneParametri> posa = CalcolaCalibrazioneParametri(m_punti);
        if (!posa) {
            MostraErrore(posa.Motivo());
            return;
        }
        const QString titolo = TraduciStringa("Calibrazione raster per parametri");
        if (resoconto)
            return MostraFinestraTesto(titolo.toUpper(), Resoconto(*ImmagineCorrente(), titolo.toUpper(), *posa),
                                       {.Massimizzata = true, .NomeFile = "IMGADJ_CROSS"});
        const QString domanda =
            TestoRisultato(*posa) + "\n\n" + TraduciStringa("Applicare la deformazione all'immagine?");
        if (Utente.Dialoghi->Mostra({titolo, domanda, IconaMessaggio::Domanda, Pulsanti::SiNo}) != Risposta::Si)
            return;
        // The rotation is subtracted from `AngoloRetto`, while the calibration from N points adds
        // its angle, so the two signs are not interchangeable. A rotation of 0 gives `AngoloRetto`
        // itself.
        ProponiPosa(posa->Origine, posa->Scala, AngoloRetto - posa->Rotazione);
        m_chiudi->setText(TraduciDizionario("Chiudi"));
    }

    // Bound to the image that is current when the window is built, and not bound again if another
    // becomes current. That image must exist and stay in place while the window is open.
    std::array<InfoImgPtCal, 3>& m_punti = ImmagineCorrente()->Parametri;
    QAbstractButton* m_chiudi = nullptr;
};

/// P1 at the first step and P3 at the second.
std::optional<QString> ProssimoReale()
{
    // Steps 0 and 1 give the indices 0 and 2; step 2 gives nothing, which ends the request. The
    // image is tested because the picking goes on after the window is gone, when there may be no
    // current image.
    return ImmagineCorrente() && StatoComando.Passo < 2 ? std::optional(NomePunto(2 * StatoComando.Passo))
                                                        : std::nullopt;
}

} // namespace

// Each call builds a new window. The return from the drawing can therefore come straight back to
// this function: the picked points are already in the image and no table has to be carried along.
UscitaCalibrazione MostraCalibrazioneParametri()
{
    TFRasterCalPar finestra;
    if (EseguiModale(finestra) != FinCalibrazione::SulDisegno)
        return UscitaCalibrazione::Chiusa;
    // `Accetta` uses the same `2 * Passo` as `ProssimoReale`, so the point named to the user is
    // the one that is stored. P2 is left untouched, since its real position is derived.
    AvviaRaccoltaPunti(
        {.Codice = Comando::CalibrazioneParametri,
         .Titolo = Frase("CALIBRAZIONE RASTER CON PARAMETRI"),
         .Layer = {"ADJ_GRID", ColoreRgb(255, 0, 0)},
         .Prossimo = ProssimoReale,
         .Accetta = [](Punto2D punto) { ImmagineCorrente()->Parametri[2 * StatoComando.Passo].Reale = punto; },
         .Concludi = [] { RiprendiCalibrazione(MostraCalibrazioneParametri); }});
    return UscitaCalibrazione::SulDisegno;
}

} // namespace korvine
