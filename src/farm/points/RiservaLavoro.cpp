#include "farm/points/RiservaLavoro.h"

#include "cad/core/Programma.h"
#include "farm/jobs/Schedario.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

namespace korvine {

namespace {

bool StessoContenuto(const QString& primo, const QString& secondo)
{
    const auto a = LeggiFile(primo);
    const auto b = LeggiFile(secondo);
    return a && b && *a == *b;
}

} // namespace

Risultato<RiservaLavoro> RiservaLavoro::Crea(const std::vector<FileDi>& tabelle, const QString& suffisso)
{
    RiservaLavoro riserva;
    riserva.m_lavoro = Lavoro.LavoroCorrente;
    riserva.m_scheda = LeggiSchedaLavoro();

    const Esito esito = Tenta([&] {
        Esigi(CreaCartella(Programma.CartellaTmp));
        for (const FileDi tabella : tabelle) {
            const QString file = FileLavoro(tabella);
            const Copia copia{file, Programma.CartellaTmp + riserva.m_lavoro + suffisso + ".ol" + file.back(),
                              EsisteFile(file)};
            Esigi(EliminaFile(copia.Riserva));
            if (copia.Esisteva)
                Esigi(CopiaFile(file, copia.Riserva));
            riserva.m_copie.push_back(copia);
        }
    });
    if (!esito)
        return Errore(esito.Motivo());
    return riserva;
}

void RiservaLavoro::Conferma() const
{
    for (const Copia& copia : m_copie)
        std::ignore = EliminaFile(copia.Riserva);
    for (const VoceCartella& voce : ElencaFile(Programma.CartellaTmp + m_lavoro + "_*.olz"))
        std::ignore = EliminaFile(voce.Percorso);
}

Esito RiservaLavoro::Rimetti(const Copia& copia)
{
    if (!copia.Esisteva)
        return EliminaFile(copia.Originale);
    // An unchanged table is left alone: another window may have it open.
    if (!StessoContenuto(copia.Riserva, copia.Originale))
        if (const Esito esito = CopiaFile(copia.Riserva, copia.Originale); !esito)
            return Errore(esito.Motivo() + "\n" + TraduciFormato("I dati di prima restano nel file %s", copia.Riserva));
    std::ignore = EliminaFile(copia.Riserva);
    return {};
}

Esito RiservaLavoro::RimettiScheda() const
{
    const auto ripristina = [&](SchedaLavoro& scheda) {
        scheda.EtichetteQuote = m_scheda->EtichetteQuote;
        scheda.SuperficiePiana = m_scheda->SuperficiePiana;
        scheda.SuperficieInclinata = m_scheda->SuperficieInclinata;
        scheda.Perimetro = m_scheda->Perimetro;
    };
    std::optional<SchedaLavoro> attuale = LeggiSchedaLavoro(m_lavoro);
    if (!m_scheda || !attuale)
        return {};
    const SchedaLavoro prima = *attuale;
    ripristina(*attuale);
    return *attuale == prima ? Esito() : Esito(ModificaSchedaLavoro(m_lavoro, ripristina));
}

Esito RiservaLavoro::Ripristina() const
{
    QStringList motivi;
    for (const Copia& copia : m_copie)
        motivi.append(Rimetti(copia).Motivo());
    if (std::ranges::count(m_copie, FileLavoro(FileDi::Punti, m_lavoro), &Copia::Originale) > 0)
        motivi.append(RimettiScheda().Motivo());
    motivi.removeAll(QString());
    return motivi.isEmpty() ? Esito() : Errore(motivi.join(u'\n'));
}

} // namespace korvine
