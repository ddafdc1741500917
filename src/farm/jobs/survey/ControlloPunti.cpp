// The checks of names and positions in a points table.
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/survey/Controlli.h"
#include "farm/jobs/survey/Verbale.h"
#include "platform/Tabella.h"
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

std::vector<std::pair<double, double>> Posti(const std::vector<PuntoLavoro>& punti)
{
    std::vector<std::pair<double, double>> posti;
    for (const PuntoLavoro& punto : punti)
        posti.emplace_back(punto.Posizione.X, punto.Posizione.Y);
    return posti;
}

std::vector<int> NumeriQuote(const Tabella& tabella)
{
    std::vector<int> numeri;
    for (const QString& campo : ElencaCampiQuota(tabella))
        numeri.push_back(NumeroCampoQuota(campo));
    return numeri;
}

class ControlloPunti {
public:
    ControlloPunti(const std::vector<PuntoLavoro>& punti, VerbaleControllo& verbale)
        : m_punti(punti), m_verbale(verbale), m_marche(punti.size())
    {
    }

    bool ControllaNomi()
    {
        m_verbale.Fase(TraduciStringa("Controllo nome punti..."), static_cast<int>(m_punti.size()));
        std::vector<QString> nomi;
        for (const PuntoLavoro& punto : m_punti)
            nomi.push_back(ConvertiMaiuscolo(TagliaSpazi(punto.Nome)));
        return PerOgniGruppo(nomi, [&](Gruppo gruppo, int fatti) {
            if (nomi[gruppo.front()].isEmpty())
                return std::ranges::all_of(gruppo, [&](int record) {
                    Segnala(record, NomiVuoti);
                    m_verbale.Separa();
                    return m_verbale.Prosegui(fatti);
                });
            m_marche[gruppo.front()] = ' ';
            ControllaGruppo(gruppo, [](int) { return NomiDoppi; });
            return m_verbale.Prosegui(fatti);
        });
    }

    void ControllaPosti(const std::vector<int>& quote)
    {
        m_verbale.Fase(TraduciStringa("Controllo coordinate punti..."), static_cast<int>(m_punti.size()));
        PerOgniGruppo(Posti(m_punti), [&](Gruppo gruppo, int fatti) {
            ControllaGruppo(gruppo, [&](int record) {
                const auto inComune = [&](int numero) {
                    const double quota = m_punti[record].Quota(numero);
                    return QuotaNota(quota) && quota == m_punti[gruppo.front()].Quota(numero);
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
            for (int record = 0; record < std::ssize(m_marche); ++record) {
                if (m_marche[record].isNull())
                    continue;
                if (const QString marca = TagliaSpazi(m_marche[record]); marca != m_punti[record].Marca)
                    tabella.ScriviTesto(record, "TMP", marca);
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
        m_trovati |= difetto;
        switch (difetto) {
        case NomiVuoti: return segnala('1', Frase("Punto con nome vuoto alla linea %s"));
        case NomiDoppi: return segnala('2', Frase("Punto con nome doppio alla linea %s"));
        case StessoPosto: return segnala('3', Frase("Punto con coordinate doppie alla linea %s"));
        case PuntiUguali: return segnala('4', Frase("Punto con coordinate uguali alla linea %s"));
        }
    }

    const std::vector<PuntoLavoro>& m_punti;
    VerbaleControllo& m_verbale;
    std::vector<QChar> m_marche;
    int m_trovati = 0;
};

} // namespace

int ControllaPunti(Tabella& tabella, QStringList& messaggi, const std::function<bool()>& escPremuto)
{
    if (tabella.NumeroRecord() == 0)
        return 0;
    const QScopedValueRollback occupata(tabella.Tag, InControllo);
    VerbaleControllo verbale(messaggi, TraduciFormato("Punti controllati: %s", tabella.NumeroRecord()),
                             TraduciStringa("Controllo punti..."), escPremuto);
    const Risultato<std::vector<PuntoLavoro>> punti = Schedario<PuntoLavoro>(tabella).Leggi();
    Esito esito = punti;
    if (punti) {
        ControlloPunti controllo(*punti, verbale);
        if (controllo.ControllaNomi())
            controllo.ControllaPosti(NumeriQuote(tabella));
        if ((esito = controllo.ScriviMarche(tabella)))
            return verbale.Interrotto() ? ControlloInterrotto : controllo.Trovati();
    }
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
    PerOgniGruppo(Posti(punti), [&](Gruppo gruppo, int fatti) {
        const PuntoLavoro& primo = punti[gruppo.front()];
        for (const int record : gruppo.subspan(1))
            if (std::ranges::all_of(quote, [&](int n) { return punti[record].Quota(n) == primo.Quota(n); }))
                ripetizioni.emplace_back(record, gruppo.front());
        attesa.Raggiunto(fatti);
        return true;
    });

    return tabella.Modifica([&] {
        for (int record = 0; record < std::ssize(punti); ++record)
            tabella.Cancella(record, punti[record].Marca == u"*");
        for (const auto& [record, primo] : ripetizioni) {
            tabella.Cancella(record);
            tabella.Cancella(primo, false);
            tabella.ScriviTesto(primo, "TMP", {});
        }
        tabella.Compatta();
    });
}

} // namespace korvine
