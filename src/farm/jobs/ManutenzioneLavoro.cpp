/*
 * Empties the current job's tables, deletes its points singly or by window, and removes the files
 * of a named job. Steps wrapped in `Esigi` end their `Tenta` block at the first failure, which
 * comes back as an `Esito`. Of the emptying functions, `CancellaDatiLavoro` alone opens a
 * `TuttoONiente`; the other two rely on their caller for putting files back.
 */
#include "farm/jobs/ManutenzioneLavoro.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/SestoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"
#include "platform/FileBloccato.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <deque>

namespace korvine {

namespace {

// Widens the window on each side: between 10 and 20, a point at 9.995 still counts as inside.
constexpr double MargineFinestra = 0.01;

/// Those that exist.
void SvuotaTabelle(std::initializer_list<FileDi> tabelle)
{
    for (const FileDi tipo : tabelle) {
        if (!EsisteFile(FileLavoro(tipo)))
            continue;
        Tabella tabella;
        Esigi(tabella.Apri(FileLavoro(tipo)));
        Esigi(tabella.Modifica([&] { tabella.Svuota(); }));
    }
}

// The corners may come in either order, as a window can be dragged from any side.
bool Compreso(double valore, double a, double b)
{
    return valore >= std::min(a, b) - MargineFinestra && valore <= std::max(a, b) + MargineFinestra;
}

} // namespace

bool CancellaDatiLavoro(bool chiedi)
{
    if (chiedi && MostraMessaggioDomanda(TraduciStringa("Eliminare tutti i dati del lavoro?")) != Risposta::Si)
        return false;
    // False therefore means either that the user declined or that the change failed and was put
    // back.
    return RiuscitoOAvvisa(TuttoONiente(SvuotaDatiLavoro));
}

Esito SvuotaDatiLavoro()
{
    return Tenta([] {
        SvuotaTabelle({FileDi::Punti});
        Esigi(SvuotaDerivatiDaiPunti());
        // A job without pivots is no failure; the ini's state is asked for a reason just when the
        // section is there and cannot be removed.
        if (FileIni ini = IniLavoro(); ini.EsisteSezione("PIVOT") && !ini.EliminaSezione("PIVOT"))
            Esigi(ini.Stato());
    });
}

Esito SvuotaDerivatiDaiPunti()
{
    return Tenta([] {
        SvuotaTabelle({FileDi::Contorni, FileDi::Linee, FileDi::Triangoli});
        Esigi(ScriviSuperficiLavoro({}));
        FileIni ini = IniLavoro();
        EliminaSestoLavoro(ini);
    });
}

bool LavoroSenzaPunti()
{
    return TabellaVuota(FileLavoro(FileDi::Punti));
}

// Letters combine, so "MA" admits both kinds of planted point and keeps the rest. They must be
// capitals, and "*" means everything only when it stands alone.
bool FiltroAmmette(const QString& filtro, const PuntoLavoro& punto)
{
    const bool manuale = punto.Gruppo == GruppoPunto::SestoManuale;
    const bool automatico = punto.Gruppo == GruppoPunto::SestoAutomatico;
    const bool normale = !punto.DiPivot() && !manuale && !automatico;
    return filtro.isEmpty() || filtro == u"*" || (punto.DiPivot() && filtro.contains(u'P')) ||
           (manuale && filtro.contains(u'M')) || (automatico && filtro.contains(u'A')) ||
           (normale && filtro.contains(u'N'));
}

std::optional<QString> EliminaPuntoACoordinate(const QString& filtro, Punto2D posizione)
{
    bool incontrato = false;
    std::optional<QString> nome;
    const auto eliminati = PuntiDelLavoro().EliminaSe([&](const PuntoLavoro& punto) {
        if (incontrato || CalcolaDistanza(punto.XY(), posizione) > TolleranzaStessoPunto)
            return false;
        // Set before the filter is asked: the first point at the place settles the matter. With a
        // pivot's point first and a plain one under it, the filter "N" deletes neither.
        incontrato = true;
        if (FiltroAmmette(filtro, punto))
            nome = punto.Nome;
        return nome.has_value();
    });
    // The name is set while the points are being gone through, so it counts only once the deletion
    // has succeeded.
    return RiuscitoOAvvisa(eliminati) ? nome : std::nullopt;
}

int EliminaPuntiInFinestra(const QString& filtro, Punto2D angolo, Punto2D opposto, std::vector<Punto2D> disegnati)
{
    // Sorted by east, so that a layout of many thousand points looks up only its neighbours.
    std::ranges::sort(disegnati, {}, &Punto2D::X);
    const auto disegnato = [&](Punto2D posizione) {
        // A place farther away than the tolerance in X alone cannot match, so the walk covers just
        // that narrow strip of the sorted places.
        const auto da = std::ranges::lower_bound(disegnati, posizione.X - TolleranzaStessoPunto, {}, &Punto2D::X);
        for (auto p = da; p != disegnati.end() && p->X <= posizione.X + TolleranzaStessoPunto; ++p)
            if (CalcolaDistanza(*p, posizione) <= TolleranzaStessoPunto)
                return true;
        return false;
    };
    const auto eliminati = PuntiDelLavoro().EliminaSe([&](const PuntoLavoro& punto) {
        // The search among the drawn places comes last, for points that passed the cheaper tests.
        // With no drawn places nothing is deleted.
        return Compreso(punto.Posizione.X, angolo.X, opposto.X) && Compreso(punto.Posizione.Y, angolo.Y, opposto.Y) &&
               FiltroAmmette(filtro, punto) && disegnato(punto.XY());
    });
    return RiuscitoOAvvisa(eliminati) ? *eliminati : 0;
}

// The mosaic and the .krs are not in `FileDelLavoro`, so they stay too.
Esito EliminaFileLavoro(const QString& lavoro)
{
    return Tenta([&] {
        // The locks are taken before the first file goes and held until the end, so a file in use
        // stops the deletion while the job is still whole. A deque adds elements without moving
        // those already there.
        std::deque<FileBloccato> blocchi;
        for (const FileDi tipo : FileDelLavoro)
            // A link is only taken away: what it leads to is no file of the job's.
            if (const QString file = FileLavoro(tipo, lavoro); EsisteFile(file) && VerificaFileNormale(file))
                blocchi.emplace_back(file);
        for (const FileDi tipo : FileDelLavoro)
            Esigi(EliminaFile(FileLavoro(tipo, lavoro)));
    });
}

Esito CopiaDatiGeneraliLavoro(const QString& origine, const QString& destinazione)
{
    // An origin whose record cannot be had counts as success with nothing copied, not as an error.
    const auto modello = LeggiSchedaLavoro(origine);
    if (!modello)
        return {};
    return ModificaSchedaLavoro(destinazione, [&](SchedaLavoro& scheda) {
        scheda.Tecnico = modello->Tecnico;
        scheda.Azienda = modello->Azienda;
    });
}

} // namespace korvine
