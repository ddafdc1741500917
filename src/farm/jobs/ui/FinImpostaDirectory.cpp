#include "farm/jobs/ui/FinImpostaDirectory.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/CartelleLavoro.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

struct RigaCartella {
    QString Nome;
    QString NomePulsante;
    QString* Cartella;
    const char* TitoloScelta;
    const char* SeManca;
};

class TFinImpostaDirectory : public Dialogo {
public:
    explicit TFinImpostaDirectory(CartelleLavoro& cartelle)
        : Dialogo("FinImpostaDirectory", "Impostazione delle directory di lavoro"), m_cartelle(cartelle)
    {
        Componi({
            Calcolato("DirectoryAttuale", "Directory attuale:", [] { return BarraFinale(QDir::currentPath()); }),
            Calcolato("DirectoryProgramma", "Directory del programma:", [] { return Programma.CartellaProgramma; }),
            Campo("Directory dei lavori:",
                  {"DirectoryLavori", "SfogliaDirLavori", &cartelle.Lavori, Frase("Directory dei lavori"),
                   Frase("La directory dei lavori (%s) non esiste!")}),
            Campo("Directory dei disegni:",
                  {"DirectoryDisegni", "SfogliaDirDisegni", &cartelle.Disegni, Frase("Directory dei disegni"),
                   Frase("La directory dei disegni (%s) non esiste!")}),
            Campo("Directory dei file di supporto:",
                  {"DirectorySupport", "SfogliaDirSupport", &cartelle.Support, Frase("Directory file di supporto"),
                   Frase("La directory dei file di supporto (%s) non esiste!")}),
            Campo("Directory dei driver:",
                  {"DirectoryDriver", "SfogliaDirDriver", &cartelle.Driver, Frase("Directory driver"),
                   Frase("La directory dei driver (%s) non esiste!")}),
            Campo("Directory scarico file di testo:",
                  {"DirectoryTesto", "SfogliaDirTesto", &cartelle.Testo, Frase("Directory scarico file di testo"),
                   Frase("La directory di scarico dei file di testo (%s) non esiste!")}),
            Campo("Directory file temporanei:",
                  {"DirectoryTemp", "SfogliaDirTemp", &cartelle.Temp, Frase("Directory file temporanei"),
                   Frase("La directory dei file temporanei (%s) non esiste!")}),
        });
        AllaConferma([this] {
            return EsistonoTutte() &&
                   ConfermaCartellaLavori(QDir(Programma.CartellaProgramma).filePath(BarraFinale(m_cartelle.Lavori)));
        });
    }

private:
    Elemento Campo(const Didascalia& etichetta, const RigaCartella& riga)
    {
        m_righe.push_back(riga);
        return InLinea({CampoTesto(riga.Nome, etichetta, *riga.Cartella).Larghezza(56),
                        PulsanteIcona(
                            riga.NomePulsante, "Sfoglia...", [this, riga] { Sfoglia(riga); }, "Cartella")});
    }

    void Sfoglia(const RigaCartella& riga)
    {
        const std::optional<QString> scelta = SelezionaCartella(*riga.Cartella, TraduciPerModulo(riga.TitoloScelta));
        if (!scelta)
            return;
        // The jobs folder is prepared on Ok, so that Annulla writes nothing.
        *riga.Cartella = *scelta;
    }

    bool EsistonoTutte()
    {
        for (const RigaCartella& riga : m_righe) {
            const QString cartella = BarraFinale(*riga.Cartella);
            if (!cartella.isEmpty() && EsisteCartella(QDir(Programma.CartellaProgramma).filePath(cartella)))
                continue;
            MostraMessaggio(TraduciFormato(riga.SeManca, cartella) + '\n' +
                            TraduciStringa("Si consiglia di ricontrollare la directory!"));
            Attiva(riga.Nome);
            return false;
        }
        return true;
    }

    CartelleLavoro& m_cartelle;
    std::vector<RigaCartella> m_righe;
};

} // namespace

void MostraImpostaDirectory()
{
    CartelleLavoro cartelle = LeggiCartelleLavoro();
    if (!TFinImpostaDirectory(cartelle).Esegui())
        return;
    if (const Esito esito = ImpostaCartelleLavoro(cartelle); !esito)
        MostraErrore(esito.Motivo());
}

} // namespace korvine
