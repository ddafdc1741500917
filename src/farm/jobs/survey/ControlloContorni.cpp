// The checks of contours and constraints: each against the job's points, then against one another.
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/survey/Controlli.h"
#include "farm/jobs/survey/Verbale.h"
#include "geometry/SegmentiSovrapposti.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

/// A segment as the checks see it: names in upper case and, for the sweep, the western end first.
struct InfoCont {
    VerticeLavoro A;
    VerticeLavoro B;
    QString CampoQuota;
    // Points into the vector given to `Esegui`, which must not grow or move during the check.
    // Swapping the ends for the sweep changes this copy and leaves the segment's own ends as they
    // are.
    SegmentoLavoro* Origine;
};

// The direction does not count: 1-2 and 2-1 both give the pair (1, 2).
bool VerificaSegmentiUguali(const InfoCont& a, const InfoCont& b)
{
    return std::minmax(a.A.Nome, a.B.Nome) == std::minmax(b.A.Nome, b.B.Nome);
}

/// Whether the two meet anywhere but at an end of both: an end of either in the middle of the other is a fault,
/// whichever of the two comes first.
bool Attraversa(const InfoCont& a, const InfoCont& b)
{
    const auto estremo = [](const InfoCont& linea, Punto2D p) {
        return QuasiZero(p - linea.A.XY()) || QuasiZero(p - linea.B.XY());
    };
    // For example, (0,0)-(10,0) and (5,0)-(5,5) meet at (5,0), an end of the second alone, which
    // is a fault. (0,0)-(10,0) and (10,0)-(10,5) meet at an end of both, which is how a contour
    // goes on.
    return std::ranges::any_of(IntersecaSegmentiSovrapposti({a.A.XY(), a.B.XY()}, {b.A.XY(), b.B.XY()}),
                               [&](Punto2D p) { return !estremo(a, p) || !estremo(b, p); });
}

// Works in two passes over `m_linee`: each segment against the points, then the segments in pairs.
// An object serves one check, since `Esegui` adds to its lists without emptying them. It keeps
// addresses of the points and of the report, which must both outlive it.
class ControlloContorni {
public:
    ControlloContorni(const std::vector<PuntoLavoro>& punti, QStringList campiQuota, VerbaleControllo& verbale)
        : m_campiQuota(std::move(campiQuota)), m_verbale(verbale)
    {
        // `QHash::insert` replaces the entry of an equal key, so walking backwards leaves the
        // earliest record in place.
        for (const PuntoLavoro& punto : punti | std::views::reverse) // of two with one name the first stays
            m_punti.insert(ChiaveNome(punto.Nome), &punto);
    }

    void Esegui(std::vector<SegmentoLavoro>& segmenti, bool ancheLinee)
    {
        for (SegmentoLavoro& segmento : segmenti)
            m_linee.push_back({{ChiaveNome(segmento.A.Nome), {}},
                               {ChiaveNome(segmento.B.Nome), {}},
                               ChiaveNome(segmento.CampoQuota),
                               &segmento});
        // The faults of the first pass are thus reported by point name and not in table order;
        // segments with the same names keep their order in the table.
        std::ranges::stable_sort(m_linee, {},
                                 [](const InfoCont& linea) { return std::tie(linea.A.Nome, linea.B.Nome); });

        m_verbale.Fase(TraduciStringa("Controllo punti contorni/vincoli..."), static_cast<int>(m_linee.size()));
        for (InfoCont& linea : m_linee) {
            ControllaSegmento(linea);
            // Noted before asking whether to go on, so the segment at which the user stops still
            // counts as checked.
            Raggiunti.push_back(linea.Origine->Record);
            if (!m_verbale.Prosegui(static_cast<int>(Raggiunti.size())))
                return;
        }
        // The pairs are compared only when the first pass found nothing: an unknown point is
        // placed at 0,0 and would give crossings that do not exist.
        if (ancheLinee && m_verbale.Difetti() == 0)
            ControllaCoppie();
    }

    // Record numbers of the segments checked in the first pass; `ControllaEScrivi` takes the
    // deletion flag off these and leaves the others alone.
    std::vector<int> Raggiunti;

private:
    void ControllaSegmento(InfoCont& linea)
    {
        SegmentoLavoro& segmento = *linea.Origine;
        const int riga = segmento.Record + 1;
        const bool contorno = segmento.Tipo == TipoSegmento::Contorno;
        const bool campoEsiste = m_campiQuota.contains(linea.CampoQuota, Qt::CaseInsensitive);
        // A segment that has been put right since the last check loses its old mark this way.
        segmento.Marca.clear();

        if (!campoEsiste)
            Segnala(segmento, "2",
                    TraduciFormato(contorno ? Frase("Contorno riferito ad un rilievo (%s) inesistente alla linea %s")
                                            : Frase("Vincolo riferito ad un rilievo (%s) inesistente alla linea %s"),
                                   linea.CampoQuota, riga));
        if (!contorno && segmento.Tipo != TipoSegmento::Vincolo)
            Segnala(segmento, "4", TraduciFormato("Contorno/vincolo non corretto alla linea %s", riga));
        if (linea.A.Nome == linea.B.Nome)
            Segnala(segmento, "3",
                    TraduciFormato(contorno ? Frase("Contorno con punti uguali alla linea %s")
                                            : Frase("Vincolo con punti uguali alla linea %s"),
                                   riga));

        // With an unknown field the number is 0, and `Colloca` still gives the place in plan but
        // no height.
        const int quota = campoEsiste ? NumeroCampoQuota(linea.CampoQuota) : 0;
        // Stored twice: in the segment, to be written to the table, and in the working copy, for
        // the sweep.
        segmento.A.Posizione = linea.A.Posizione = Colloca(segmento, "A", linea.A.Nome, quota);
        segmento.B.Posizione = linea.B.Posizione = Colloca(segmento, "B", linea.B.Nome, quota);
        if (!QuotaNota(linea.A.Posizione.Z) || !QuotaNota(linea.B.Posizione.Z))
            Segnala(segmento, "7",
                    TraduciFormato("Contorno/vincolo con punti a quota sconosciuta alla linea %s", riga));
    }

    /// Where the point of that name lies, with its height in field `quota`, which is 0 for none.
    Punto3D Colloca(SegmentoLavoro& segmento, const char* estremo, const QString& nome, int quota)
    {
        // For a name that is not there `QHash::value` gives a null pointer, and the point is
        // reported below.
        if (const PuntoLavoro* punto = m_punti.value(nome))
            return ConQuota(punto->XY(), quota > 0 ? punto->Quota(quota) : QuotaMancante);
        Segnala(segmento, "1",
                TraduciFormato("Contorno/vincolo con punto %s (%s) sconosciuto alla linea %s", estremo, nome,
                               segmento.Record + 1));
        return {0, 0, QuotaMancante};
    }

    /// A sweep from west to east: a segment meets only those that start before it ends.
    void ControllaCoppie()
    {
        for (InfoCont& linea : m_linee)
            if (linea.B.Posizione.X < linea.A.Posizione.X)
                std::swap(linea.A, linea.B);
        std::ranges::stable_sort(m_linee, {}, [](const InfoCont& linea) { return linea.A.Posizione.X; });

        m_verbale.Fase(TraduciStringa("Controllo linee contorno/vincolo..."), static_cast<int>(m_linee.size()));
        for (auto prima = m_linee.begin(); prima != m_linee.end(); ++prima) {
            // Sorted by western end, the first segment too far east ends the inner loop. With one
            // from X 0 to 10, those starting at 4 and at 10 are compared, and one starting at 12
            // stops the search. Looking only forward, each pair is met once.
            for (auto dopo = prima + 1; dopo != m_linee.end() && dopo->A.Posizione.X <= prima->B.Posizione.X; ++dopo)
                if (prima->CampoQuota == dopo->CampoQuota)
                    ControllaCoppia(*prima, *dopo);
            if (!m_verbale.Prosegui(static_cast<int>(prima - m_linee.begin()) + 1))
                return;
        }
    }

    void ControllaCoppia(const InfoCont& a, const InfoCont& b)
    {
        const auto segnala = [&](const char* marca, const char* formato) {
            // Both segments get the mark, but one message is written and one fault reported for
            // the pair. A segment at fault in several pairs keeps the mark of the last.
            b.Origine->Marca = marca;
            Segnala(*a.Origine, marca,
                    TraduciFormato(formato, a.Origine->Record + 1, b.Origine->Record + 1) +
                        Format(" (%s,%s - %s,%s)", a.A.Nome, a.B.Nome, b.A.Nome, b.B.Nome));
        };
        // Coincidence is tested first, because segments that lie on one another could also pass
        // for crossing ones. Equal names are enough, without looking at the positions.
        if (VerificaSegmentiUguali(a, b) ||
            VerificaSegmentiCoincidenti(a.A.Posizione, a.B.Posizione, b.A.Posizione, b.B.Posizione))
            segnala("5", Frase("Contorni/vincoli coincidenti alle linee %s e %s"));
        else if (Attraversa(a, b))
            segnala("6", Frase("Contorni/vincoli intersecanti alle linee %s e %s"));
    }

    void Segnala(SegmentoLavoro& segmento, const char* marca, const QString& difetto)
    {
        segmento.Marca = marca;
        m_verbale.Segnala(difetto);
    }

    QHash<QString, const PuntoLavoro*> m_punti;
    QStringList m_campiQuota;
    VerbaleControllo& m_verbale;
    std::vector<InfoCont> m_linee;
};

/// The check runs outside any change of the table, since a window may repaint from it meanwhile.
Esito ControllaEScrivi(ControlloContorni controllo, Tabella& contorni, bool ancheLinee)
{
    const Schedario<SegmentoLavoro> schedario(contorni);
    Risultato<std::vector<SegmentoLavoro>> segmenti = schedario.Leggi();
    if (!segmenti)
        return segmenti;
    controllo.Esegui(*segmenti, ancheLinee);
    // The checked copies replace the whole content in one change, together with the deletion
    // flags. The inner lambda gives no result, so a failure has to leave it as an exception.
    return contorni.Modifica([&] {
        if (const Esito esito = schedario.Modifica([&](std::vector<SegmentoLavoro>& tutti) { tutti = *segmenti; });
            !esito)
            throw Errore(esito.Motivo());
        for (const int record : controllo.Raggiunti)
            contorni.Cancella(record, false);
    });
}

} // namespace

int ControllaContorniVincoli(const QString& lavoro, Tabella& contorni, bool ancheLinee, QStringList& messaggi,
                             const std::function<bool()>& escPremuto, const QString& cartella)
{
    const Risultato<std::vector<PuntoLavoro>> punti = PuntiDelLavoro(lavoro, cartella).Leggi();
    if (!RiuscitoOAvvisa(punti)) {
        messaggi << TraduciStringa("Attenzione: impossibile aprire l'archivio dei punti!")
                 << TraduciStringa("Impossibile controllare i contorni/vincoli!");
        return ControlloNonEseguito;
    }

    VerbaleControllo verbale(messaggi, TraduciFormato("Contorni/vincoli controllati: %s", contorni.NumeroRecord()),
                             TraduciStringa("Caricamento punti contorni/vincoli..."), escPremuto);
    if (const Esito esito =
            ControllaEScrivi({*punti, ElencaCampiQuota(lavoro, cartella), verbale}, contorni, ancheLinee);
        !esito) {
        messaggi << TraduciStringa("Attenzione: errore non previsto durante il controllo dei contorni/vincoli")
                 << "(" + esito.Motivo() + ")" << TraduciStringa("Non e' possibile completare il controllo dei punti");
        return ControlloFallito;
    }
    // Asked after the writing, so an interrupted check has already stored the marks of the
    // segments that it reached.
    if (verbale.Interrotto())
        return ControlloInterrotto;
    return verbale.Difetti() > 0 ? 1 : 0;
}

} // namespace korvine
