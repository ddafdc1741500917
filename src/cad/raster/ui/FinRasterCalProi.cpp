// The rectification of an image from four points, which makes a new image.
#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "cad/printing/ReportTesto.h"
#include "cad/raster/PannelloImmagine.h"
#include "cad/raster/Rettifica.h"
#include "cad/raster/ui/FinCalibrazione.h"
#include "cad/raster/ui/VistaImmagine.h"
#include "platform/Conversioni.h"
#include "platform/FileImmagine.h"

namespace korvine {
namespace {

constexpr int Vertici = 4;

// Gives the width as X and the height as Y, or nothing if the user gives up.
std::optional<Punto2D> ChiediRettangolo()
{
    QString larghezza = "0.00";
    QString altezza = "0.00";
    if (!InserisciDueValori('F', larghezza, 'F', altezza, TraduciStringa("Dimensioni del rettangolo"),
                            TraduciStringa("La sequenza dei punti deve essere:\n1=basso/sx 2=Basso/dx 3=Alto/dx "
                                           "4=Alto/sx"),
                            TraduciStringa("Larghezza in m.:"), TraduciStringa("Altezza in m.:")))
        return std::nullopt;
    // The two readings are used without a test. That rests on the letter F passed above: the call
    // returns true only when both texts have passed as real numbers.
    return Punto2D{*LeggiMisura(larghezza), *LeggiMisura(altezza)};
}

// The options are edited in a copy, `m_opzioni`, and the points in the caller's table. Neither
// reaches the image before `SalvaCalibrazioneProiettiva`.
class TFRasterCalProi : public FinCalibrazione {
public:
    explicit TFRasterCalProi(TabellaPunti& tabella)
        : FinCalibrazione("FRasterCalProi", "Calibrazione proiettiva e bilineare per 4 punti", tabella, Vertici)
    {
        const QStringList scale = {"0.1", "0.25", "0.5", "0.75", "1.000", "1.25", "1.5", "2"};
        Componi({Selezione({Pulsante("BtLxH", "Larghezza x altezza", [this] { Rettangolo(); })}),
                 GrigliaPunti({"Nome", "Y immagine", "X immagine", "Nord reale", "Est reale"}, {0, 1, 2, 3, 4}),
                 Affiancati(
                     {GruppoOpzioni("TipoCal", "Tipo", m_opzioni.Tipo, {"Proiettiva", "Bilineare"}),
                      Pila({TendinaLibera("CBScalaUtente", "Definizione immagine", m_opzioni.ScalaUtente, scale)
                                .NumericoOVuoto(Limiti::Positivo),
                            Spunta("CBRitaglia", "Ritaglia (solo zona calibrata)", m_opzioni.Ritaglia),
                            Spunta("Interpola", "Elimina seghettatura pixel (Antialiasing)", m_opzioni.Antialias)})})},
                {Pulsante("BtAnterima", "Anteprima", [this] { Anteprima(); }),
                 Predefinito(Pulsante("BtCreaImg", "Crea immagine", [this] { Crea(); })),
                 PulsanteAnnulla("Annulla", "Chiudi")},
                {PulsanteIcona(
                    "Stampa", "Stampa dati", [this] { Stampa(); }, "Stampa")});
    }

    // Public because `Mostra` calls it after the window has closed. It writes all four rows, also
    // those that are empty or incomplete, so a half-filled table is found again the next time.
    void SalvaCalibrazioneProiettiva() const
    {
        for (int riga = 0; riga < Vertici; ++riga)
            ImmagineCorrente()->QuattroPunti[riga] = m_tabella.PuntoDi(riga);
        ImmagineCorrente()->Rettifica = m_opzioni;
    }

private:
    void Rettangolo()
    {
        const auto lati = ChiediRettangolo();
        if (!lati)
            return;
        // The corners run counterclockwise from the lower left one, in the order told to the user.
        // For 20 x 10 they are (0,0), (20,0), (20,10) and (0,10). They replace the real
        // coordinates of the four rows; the image columns are not touched.
        for (int riga = 0; const Punto2D angolo : {Punto2D{}, {lati->X, 0}, *lati, {0, lati->Y}})
            m_tabella.Scrivi(riga++, TabellaPunti::NordReale, angolo, 3);
    }

    // Shows the reason of a failure itself, whether points are missing or the new image cannot be
    // made. The callers only have to stop when the result is empty, without a second message.
    Risultato<ImmagineRettificata> Rettifica() const
    {
        const auto punti = m_tabella.PuntiCompleti();
        if (!punti) {
            MostraErrore(punti.Motivo());
            return Errore(punti.Motivo());
        }
        auto risultato = CreaImmagineRettificata(ImmagineCorrente()->Bitmap, *punti, m_opzioni);
        if (!risultato)
            MostraErrore(risultato.Motivo());
        return risultato;
    }

    // The rectified picture lives only as long as the preview: no file is written and the list of
    // images stays as it was.
    void Anteprima() const
    {
        if (const auto risultato = Rettifica())
            MostraImmagineIntera(risultato->Bitmap, TraduciDizionario("Anteprima"));
    }

    void Crea()
    {
        const auto risultato = Rettifica();
        if (!risultato)
            return;
        const QString file = NomeFileImmagineLibero(ImmagineCorrente()->File);
        // The file is written before anything else changes. If that fails, the list has no new
        // entry and the window stays open for another try.
        if (const Esito esito = ScriviBmp(file, risultato->Bitmap); !esito) {
            MostraErrore(esito.Motivo());
            return;
        }
        SalvaCalibrazioneProiettiva();
        Gestione.Congela = true;
        ApplicaPannelloImmagine();
        // The new image enters the list with the origin and scale found by the rectification, the
        // one scale serving both axes. The source image keeps its own place in the list.
        ImmaginiDisegno.push_back({.File = file,
                                   .Bitmap = risultato->Bitmap,
                                   .Origine = risultato->Origine,
                                   .Scala = {risultato->Scala, risultato->Scala}});
        AggiornaPannelloImmagine();
        accept();
    }

    // Type 1 is the second choice of the group, Bilineare.
    void Stampa() const { StampaListaTesto(ReportRettifica(m_tabella, m_opzioni.Tipo == 1, ImmagineCorrente()->File)); }

    OpzioniRettifica m_opzioni = ImmagineCorrente()->Rettifica;
};

// Shows the window and, if the user wants to pick real points, starts the picking with the same
// table, so the return finds the rows as they were left.
UscitaCalibrazione Mostra(const std::shared_ptr<TabellaPunti>& tabella)
{
    TFRasterCalProi finestra(*tabella);
    const int risultato = EseguiModale(finestra);
    // Saved before the result is looked at, so points and options are kept after a cancel as well.
    finestra.SalvaCalibrazioneProiettiva();
    if (risultato != FinCalibrazione::SulDisegno)
        return UscitaCalibrazione::Chiusa;
    RaccogliPuntiReali({.Codice = CalibrazioneProiettiva,
                        .Titolo = Frase("CALIBRAZIONE RASTER PROIETTIVA"),
                        .Concludi = [tabella] { RiprendiCalibrazione([&] { return Mostra(tabella); }); }},
                       tabella, Vertici);
    return UscitaCalibrazione::SulDisegno;
}

} // namespace

// Puts the stored options in order before the window is built, because the window takes its copy
// of them at that moment.
UscitaCalibrazione MostraCalibrazioneProiettiva()
{
    ApplicaPannelloImmagine();
    OpzioniRettifica& opzioni = ImmagineCorrente()->Rettifica;
    // Anything but 1 becomes 0, since the group has only two choices: a stored 2 or -1 is shown as
    // Proiettiva.
    opzioni.Tipo = opzioni.Tipo == 1 ? 1 : 0;
    // A blank scale, or one made only of spaces, falls back on the default of `OpzioniRettifica`.
    if (opzioni.ScalaUtente.trimmed().isEmpty())
        opzioni.ScalaUtente = OpzioniRettifica().ScalaUtente;
    return Mostra(std::make_shared<TabellaPunti>(ImmagineCorrente()->QuattroPunti));
}

} // namespace korvine
