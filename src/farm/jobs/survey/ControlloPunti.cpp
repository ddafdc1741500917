// The checks of names and positions in a points table.
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/survey/Controlli.h"
#include "farm/jobs/survey/Rinumerazione.h"
#include "farm/jobs/survey/Verbale.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QScopedValueRollback>

#include <numeric>

namespace korvine {
namespace {

/// The table's tag meanwhile, which keeps the editor's own handling of deletions out.
constexpr int InControllo = 2;

using Gruppo = std::span<const int>;

/// Hands `visita` the runs of records with equal keys, in the order of the keys and each in that of the table, with the
/// number of records passed. Stops, and gives false, when `visita` does.
template <class Chiave>
bool PerOgniGruppo(const std::vector<Chiave>& chiavi, const std::function<bool(Gruppo, int)>& visita)
{
    // Sorts record numbers and leaves the table as it is. Keys B, A, B give the order 1, 0, 2:
    // `visita` gets {1} with 1 passed, then {0, 2} with 3. The group is a view of this local
    // vector and must not be kept after the call.
    std::vector<int> ordine(chiavi.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::ranges::stable_sort(ordine, [&](int a, int b) { return chiavi[a] < chiavi[b]; });
    for (auto inizio = ordine.begin(); inizio != ordine.end();) {
        const auto fine = std::find_if(inizio + 1, ordine.end(), [&](int i) { return chiavi[i] != chiavi[*inizio]; });
        if (!visita({inizio, fine}, static_cast<int>(fine - ordine.begin())))
            return false;
        inizio = fine;
    }
    return true;
}

// The pairs are later compared exactly, without tolerance: two points that differ in the last
// digit are at different places.
std::vector<std::pair<double, double>> Posti(const Tabella& tabella)
{
    const int est = EsigiCampo(tabella, "EST");
    const int nord = EsigiCampo(tabella, "NORD");
    std::vector<std::pair<double, double>> posti(tabella.NumeroRecord());
    for (int record = 0; record < std::ssize(posti); ++record)
        posti[record] = {tabella.Reale(record, est), tabella.Reale(record, nord)};
    return posti;
}

std::vector<int> NumeriQuote(const Tabella& tabella)
{
    std::vector<int> numeri;
    for (const QString& campo : ElencaCampiQuota(tabella))
        numeri.push_back(NumeroCampoQuota(campo));
    return numeri;
}

/// Reads only the fields that it needs: the editor runs it each time that it opens.
class ControlloPunti {
public:
    ControlloPunti(const Tabella& punti, VerbaleControllo& verbale)
        : m_punti(punti), m_verbale(verbale), m_marche(punti.NumeroRecord())
    {
    }

    // Must run before `ControllaPosti`, because it blanks the mark of the first record in every
    // named group and would wipe out what the other check found. Gives false when the user stops
    // it.
    bool ControllaNomi()
    {
        m_verbale.Fase(TraduciStringa("Controllo nome punti..."), m_punti.NumeroRecord());
        const int num = EsigiCampo(m_punti, "NUM");
        std::vector<QString> nomi(m_punti.NumeroRecord());
        for (int record = 0; record < std::ssize(nomi); ++record)
            nomi[record] = ChiaveNomePunto(m_punti.Testo(record, num));
        return PerOgniGruppo(nomi, [&](Gruppo gruppo, int fatti) {
            // Unnamed records are all faulty, even a single one, so they are reported one by one
            // and not as doubles of each other. The user can stop between two of them, and the
            // rest then stay unreached.
            if (nomi[gruppo.front()].isEmpty())
                return std::ranges::all_of(gruppo, [&](int record) {
                    Segnala(record, NomiVuoti);
                    m_verbale.Separa();
                    return m_verbale.Prosegui(fatti);
                });
            // A blank means checked and without fault, unlike the null character of a record that
            // was not reached. If the name is shared, the whole group is marked just below.
            m_marche[gruppo.front()] = ' ';
            ControllaGruppo(gruppo, [](int) { return NomiDoppi; });
            return m_verbale.Prosegui(fatti);
        });
    }

    void ControllaPosti()
    {
        const QStringList quote = ElencaCampiQuota(m_punti);
        m_verbale.Fase(TraduciStringa("Controllo coordinate punti..."), m_punti.NumeroRecord());
        PerOgniGruppo(Posti(m_punti), [&](Gruppo gruppo, int fatti) {
            // Each later record is compared with the first of the group, not with the others. If
            // the first has heights 10 and unknown, one with 10 and 5 is `PuntiUguali`, and one
            // with 11 and 5 is `StessoPosto`.
            ControllaGruppo(gruppo, [&](int record) {
                const auto inComune = [&](const QString& campo) {
                    const double quota = QuotaDelRecord(m_punti, record, campo);
                    return QuotaNota(quota) && quota == QuotaDelRecord(m_punti, gruppo.front(), campo);
                };
                return std::ranges::any_of(quote, inComune) ? PuntiUguali : StessoPosto;
            });
            return m_verbale.Prosegui(fatti);
        });
    }

    /// The records that the check did not reach keep their marks.
    Esito ScriviMarche(Tabella& tabella) const
    {
        return tabella.Modifica([&] {
            const int marche = EsigiCampo(tabella, "TMP");
            for (int record = 0; record < std::ssize(m_marche); ++record) {
                if (m_marche[record].isNull())
                    continue;
                // The blank of a faultless record is trimmed to an empty text, which clears an
                // older mark. Unchanged marks are not written again.
                if (const QString marca = TagliaSpazi(m_marche[record]); marca != tabella.Testo(record, marche))
                    tabella.ScriviTesto(record, marche, marca);
                if (tabella.Cancellato(record))
                    tabella.Cancella(record, false);
            }
        });
    }

    int Trovati() const { return m_trovati; }

private:
    /// Reports the later records of the group, and then the first with the gravest of their faults.
    void ControllaGruppo(Gruppo gruppo, auto difettoDi)
    {
        if (gruppo.size() < 2)
            return;
        // The smaller value is the graver fault, so the search starts from the largest, 8. If the
        // later records give 8 and 4, the first is reported with 4.
        DifettoPunti delPrimo = StessoPosto;
        for (const int record : gruppo.subspan(1)) {
            const DifettoPunti difetto = difettoDi(record);
            Segnala(record, difetto);
            delPrimo = std::min(delPrimo, difetto);
        }
        Segnala(gruppo.front(), delPrimo);
        m_verbale.Separa();
    }

    void Segnala(int record, DifettoPunti difetto)
    {
        const auto segnala = [&](QChar marca, const char* formato) {
            m_marche[record] = marca;
            m_verbale.Segnala(TraduciFormato(formato, record + 1));
        };
        // The kinds add up as bits: double names and a shared place give 2 + 8 = 10. The mark
        // holds one character, so a record with both faults keeps the one reported last, that of
        // the place.
        m_trovati |= difetto;
        switch (difetto) {
        case NomiVuoti: return segnala('1', Frase("Punto con nome vuoto alla linea %s"));
        case NomiDoppi: return segnala('2', Frase("Punto con nome doppio alla linea %s"));
        case StessoPosto: return segnala('3', Frase("Punto con coordinate doppie alla linea %s"));
        case PuntiUguali: return segnala('4', Frase("Punto con coordinate uguali alla linea %s"));
        }
    }

    const Tabella& m_punti;
    VerbaleControllo& m_verbale;
    // One for each record, null until the check reaches it; `ScriviMarche` passes over the null
    // ones.
    std::vector<QChar> m_marche;
    int m_trovati = 0;
};

} // namespace

int ControllaPunti(Tabella& tabella, QStringList& messaggi, const std::function<bool()>& escPremuto)
{
    if (tabella.NumeroRecord() == 0)
        return 0;
    // The scoped value puts the old tag back on every way out, exceptions included.
    const QScopedValueRollback occupata(tabella.Tag, InControllo);
    VerbaleControllo verbale(messaggi, TraduciFormato("Punti controllati: %s", tabella.NumeroRecord()),
                             TraduciStringa("Controllo punti..."), escPremuto);
    ControlloPunti controllo(tabella, verbale);
    const Esito esito = Tenta([&] {
        // Stopping the names check also skips the places, but the marks found up to then are still
        // written.
        if (controllo.ControllaNomi())
            controllo.ControllaPosti();
        Esigi(controllo.ScriviMarche(tabella));
    });
    if (esito)
        return verbale.Interrotto() ? ControlloInterrotto : controllo.Trovati();
    messaggi << esito.Motivo();
    return ControlloFallito;
}

Esito EliminaPuntiCoincidenti(Tabella& tabella)
{
    const QScopedValueRollback occupata(tabella.Tag, InControllo);
    Attesa attesa(TraduciStringa("Eliminazione punti"), tabella.NumeroRecord());
    const Risultato<std::vector<PuntoLavoro>> letti = Schedario<PuntoLavoro>(tabella).Leggi();
    if (!letti)
        return letti;

    const std::vector<PuntoLavoro>& punti = *letti;
    const std::vector<int> quote = NumeriQuote(tabella);
    std::vector<std::pair<int, int>> ripetizioni; // a record, and the one that it repeats
    PerOgniGruppo(Posti(tabella), [&](Gruppo gruppo, int fatti) {
        const PuntoLavoro& primo = punti[gruppo.front()];
        // Stricter than `ControllaPosti`, where one height in common is enough: here 10 and 5
        // repeats 10 and 5, while 10 and 6 stays. In a table without height fields the place alone
        // decides.
        for (const int record : gruppo.subspan(1))
            if (std::ranges::all_of(quote, [&](int n) { return punti[record].Quota(n) == primo.Quota(n); }))
                ripetizioni.emplace_back(record, gruppo.front());
        attesa.Raggiunto(fatti);
        return true;
    });

    // The order matters. The first loop sets every deletion flag anew from the marks, so flags
    // left from before do not count; after the repetitions it would undo theirs. Compacting comes
    // last, since `ripetizioni` holds record numbers that shift once records are removed.
    return tabella.Modifica([&] {
        for (int record = 0; record < std::ssize(punti); ++record)
            tabella.Cancella(record, punti[record].Marca == u"*");
        for (const auto& [record, primo] : ripetizioni) {
            tabella.Cancella(record);
            // The first point stays even if its own mark was "*", or the place would lose all its
            // points.
            tabella.Cancella(primo, false);
            tabella.ScriviTesto(primo, "TMP", {});
        }
        tabella.Compatta();
    });
}

} // namespace korvine
