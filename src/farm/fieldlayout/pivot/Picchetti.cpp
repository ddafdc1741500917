#include "farm/fieldlayout/pivot/Picchetti.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"

#include <cmath>
#include <numbers>

namespace korvine {
namespace {

constexpr const char* Sezione = "PIVOT";
/// How far a stake-out point lies from its mark: the job keeps millimetres, the pivot centimetres.
constexpr double TolleranzaPicchetto = 0.015;

NuovoPunto Picchetto(const ElPivot& pivot, const QString& suffisso, const QString& tipo, Punto2D posizione)
{
    return {.Nome = "PIVOT" + pivot.Nome + "_" + suffisso,
            .Descrizione = tipo,
            .Nota = tipo,
            .Posizione = ConQuota(posizione, pivot.Centro.Z)};
}

} // namespace

ImpostazioniPicchetti LeggiImpostazioniPicchetti()
{
    const FileIni ini = IniProgramma();
    const ImpostazioniPicchetti predefinite;
    // What the dialog refuses, a text that is no count or a count beyond what a circle can take, is a slip.
    return {.Centro = ini.LeggiBooleano(Sezione, "StakeDoCenter", predefinite.Centro),
            .Circonferenza = ini.LeggiBooleano(Sezione, "StakeDoCircum", predefinite.Circonferenza),
            .Numero = LeggiTestoNelIntervallo(ini, Sezione, "StakePercent", predefinite.Numero,
                                              Limiti::PicchettiCirconferenza)};
}

Esito SalvaImpostazioniPicchetti(const ImpostazioniPicchetti& impostazioni)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviBooleano(Sezione, "StakeDoCenter", impostazioni.Centro);
        ini.ScriviBooleano(Sezione, "StakeDoCircum", impostazioni.Circonferenza);
        ini.ScriviTesto(Sezione, "StakePercent", impostazioni.Numero);
    });
}

std::vector<NuovoPunto> PuntiPicchetto(const CPivot& lista, const ImpostazioniPicchetti& impostazioni)
{
    // The dialog takes only a count in its range: anything else makes no points on the circle.
    const std::optional<double> letto = LeggiMisura(impostazioni.Numero);
    const int numero = impostazioni.Circonferenza && letto && Limiti::PicchettiCirconferenza.Ammette(*letto)
                           ? static_cast<int>(*letto)
                           : 0;
    std::vector<NuovoPunto> punti;
    for (const ElPivot& pivot : lista) {
        if (impostazioni.Centro)
            punti.push_back(Picchetto(pivot, "C", "PIVOT0", pivot.Centro.XY()));
        for (int k = 1; k <= numero; ++k) {
            const double angolo = (k - 1) * 2 * std::numbers::pi / numero;
            const Punto2D punto{pivot.Centro.X + std::cos(angolo) * pivot.Raggio,
                                pivot.Centro.Y + std::sin(angolo) * pivot.Raggio};
            punti.push_back(Picchetto(pivot, QString::number(k), "PIVOT1", punto));
        }
    }
    return punti;
}

Risultato<int> AggiungiPicchettiPivot(const ImpostazioniPicchetti& impostazioni)
{
    const std::vector<NuovoPunto> punti = PuntiPicchetto(LeggiPivot(), impostazioni);
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    if (!lotto)
        return Errore(lotto.Motivo());
    // Cut to the field, the names of the points of one pivot would be one another's.
    for (const NuovoPunto& punto : punti)
        if (lotto->LarghezzaNome() > 0 && punto.Nome.size() > lotto->LarghezzaNome())
            return Errore(TraduciFormato("Il nome del punto di picchettamento %s supera i %d caratteri che il lavoro "
                                         "tiene per i nomi dei punti: accorciare il nome del pivot",
                                         punto.Nome, lotto->LarghezzaNome()));
    int aggiunti = 0;
    for (const NuovoPunto& punto : punti)
        aggiunti += lotto->AggiungiPunto(punto).Aggiunto;
    if (const Esito esito = lotto->Salva(); !esito)
        return Errore(esito.Motivo());
    return aggiunti;
}

Risultato<int> CreaPicchettamento(const ImpostazioniPicchetti& impostazioni)
{
    RicordaModificheUtente();
    Risultato<int> aggiunti = 0;
    const Esito esito = ModificaConPlanimetria(
        {IniProgramma().Percorso()},
        [&]() -> Esito {
            if (Esito salvate = SalvaImpostazioniPicchetti(impostazioni); !salvate)
                return salvate;
            {
                const Attesa attesa(TraduciStringa("Elaborazione..."));
                aggiunti = AggiungiPicchettiPivot(impostazioni);
            }
            return aggiunti;
        },
        ModificheDisegno::AllAvvio);
    if (!esito)
        return Errore(esito.Motivo());
    return aggiunti;
}

bool PicchettoDelPivot(const QString& nomePunto, const QString& nomePivot)
{
    const QString inizio = "PIVOT" + nomePivot + "_";
    if (!nomePunto.startsWith(inizio))
        return false;
    const QStringView resto = QStringView(nomePunto).mid(inizio.size());
    return resto == u"C" ||
           (!resto.isEmpty() && std::ranges::all_of(resto, [](QChar c) { return c >= u'0' && c <= u'9'; }));
}

bool PicchettoDiQuestoPivot(const PuntoLavoro& punto, const CPivot& lista, std::size_t indice)
{
    const ElPivot& pivot = lista.at(indice);
    if (!PicchettoDelPivot(punto.Nome, pivot.Nome))
        return false;
    // The centre is at its pivot's centre, every other point on its circle.
    const bool centro = punto.Nome.endsWith("_C");
    const auto scarto = [&](const ElPivot& altro) {
        const double distanza = CalcolaDistanza(punto.Posizione.XY(), altro.Centro.XY());
        return centro ? distanza : std::abs(distanza - altro.Raggio);
    };
    const double mio = scarto(pivot);
    bool condiviso = false;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (i == indice || lista[i].Nome != pivot.Nome)
            continue;
        if (scarto(lista[i]) <= mio)
            return false;
        condiviso = true;
    }
    // A pivot moved since it was staked out has left its points behind, and they may now lie nearer another of its
    // name: only a point on its own mark is surely its own.
    return !condiviso || mio <= TolleranzaPicchetto;
}

Risultato<int> EliminaPicchettiPivot(const CPivot& lista, std::size_t indice)
{
    return PuntiDelLavoro().EliminaSe(
        [&](const PuntoLavoro& punto) { return PicchettoDiQuestoPivot(punto, lista, indice); });
}

void EliminaPuntiPicchettoPivot(bool silenzioso)
{
    if (!silenzioso &&
        MostraMessaggioDomanda(TraduciStringa("Eliminare tutti i punti di picchettamento dei pivot?")) != Risposta::Si)
        return;
    const Risultato<int> eliminati = PuntiDelLavoro().EliminaSe(&PuntoLavoro::DiPivot);
    if (RiuscitoOAvvisa(eliminati) && !silenzioso)
        DisegnaPlanimetria();
}

} // namespace korvine
