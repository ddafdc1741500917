#include "shell/preferences/FinPreferenze.h"

#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/widgets/Dialogo.h"
#include "shell/preferences/Preferenze.h"

#include <QPushButton>

namespace korvine {

namespace {

class TFinPreferenze : public Dialogo {
public:
    explicit TFinPreferenze(Preferenze& preferenze)
        : Dialogo("FinPreferenze", "Preferenze"), m_dati(preferenze), m_cad(preferenze.Cad),
          m_decimali(std::max(m_cad.DecimaliCoordinate, 2))
    {
        SenzaPulsanteChiusura();
        Componi({Schede("PgPagine", {Desktop(), Formati(), Prototipi(), Lingua(), Varie(), Varie2(), Editor()})});
    }

private:
    Elemento Desktop()
    {
        return Scheda("PaginaDesktop", "Desktop",
                      {Spunta("VisBarraStrumenti", "Visualizza Barra Strumenti", m_dati.BarraPrincipale),
                       Spunta("VisBarreScorrimento", "Visualizza Barre Scorrimento", m_cad.BarreScorrimento),
                       Spunta("CurACAD", "Visualizza Cursore A Tutto Schermo", m_cad.CursoreATuttoSchermo),
                       Tendina("ColoriSfondo", "Scegliere il colore per lo sfondo:", {m_cad.ColoreSfondo, ColoriSfondo},
                               {"Nero", "Bianco"}),
                       Tendina("ColoriPControllo", "Scegliere il colore del punto di controllo:",
                               {m_cad.ColorePuntoControllo, ColoriPuntoControllo},
                               {"Nero", "Rosso", "Verde", "Blu", "Giallo", "Azzurro", "Magenta", "Bianco"})});
    }

    Elemento Formati()
    {
        auto& [prima, fra, dopo] = m_dati.TestiCoordinate;
        const auto esempio = [this] {
            return ModelloCoordinate::Da(m_dati.FormatoCoordinate()).Applica(33.333333, 33.333333);
        };
        return Scheda(
            "PaginaFormati", "Formati",
            {Riquadro("Formato", "Inserire la stringa di formattazione delle coordinate:",
                      {InLinea({CampoTesto("Str1", {}, prima), CampoTesto("Str2", QString("X"), fra),
                                CampoTesto("Str3", QString("Y"), dopo)}),
                       Calcolato("Esempio", {}, esempio)}),
             GruppoOpzioni("Ordinamento", "Ordinamento:", m_cad.OrdineCoordinate, {"(Est,Nord)", "(Nord,Est)"}, 2),
             Contatore("Precisione", "Precisione coordinate e distanze:", m_cad.DecimaliCoordinate,
                       Limiti::DecimaliCoordinate.MinimoIntero(), Limiti::DecimaliCoordinate.MassimoIntero()),
             Contatore("PrecisAngoli", "Precisione per gli angoli:", m_cad.DecimaliAngoli,
                       Limiti::DecimaliAngoli.MinimoIntero(), Limiti::DecimaliAngoli.MassimoIntero())});
    }

    Elemento Prototipi()
    {
        const Didascalia filtro = TraduciDizionario("File prototipo|*.rif|File DXF|*.dxf|Tutti i files|*.*");
        const QString planimetrie = TraduciDizionario("Prototipo planimetrie");
        const bool nascosta = OpzioneNascosta(IniCAD(), "PrototypeHide");
        return Scheda("PaginaPrototipi", "Prototipi",
                      {CampoFile("Prototipo1", "Voce1Button", planimetrie + ':', m_dati.PrototipoPlanimetrie, filtro,
                                 {.Titolo = planimetrie, .Estensione = "dxf"}),
                       CampoFile("ProtCad", "CadButton", "Prototipo cad:", m_dati.PrototipoCad, filtro,
                                 {.Titolo = TraduciPerModulo("Prototipo CAD"), .Estensione = "dxf"})
                           .AttivoSe([this] { return !m_dati.ChiederePrototipoCad; }),
                       Spunta("ChiedereProtCad", "Chiedere prototipo CAD in nuovo", m_dati.ChiederePrototipoCad)})
            .VisibileSe([nascosta] { return !nascosta; });
    }

    Elemento Lingua()
    {
        const std::vector<int> lingue = LingueOfferte();
        QStringList nomi;
        for (const int lingua : lingue)
            nomi << OttieniNomeLingua(OttieniCodiceLingua(lingua));
        return Scheda("PaginaLingua", "Lingua",
                      {Lista("ElencoLingue", "Selezionare la lingua desiderata:", {m_dati.Lingua, lingue}, nomi)});
    }

    Elemento Varie()
    {
        const OpzioniNumero limite{.Limiti = Limiti::LimiteTratteggio,
                                   .Errore = Frase("Il valore deve essere intero e maggiore di zero")};
        bool& automatico = m_cad.SalvataggioAutomatico;
        return Scheda(
            "PaginaVarie", "Varie",
            {Spunta("AbilitaAutoSave", "Abilita Salvataggio Automatico", automatico),
             Contatore("Minuti", "Salvare ogni", m_cad.IntervalloSalvataggio,
                       Limiti::IntervalloSalvataggio.MinimoIntero(), Limiti::IntervalloSalvataggio.MassimoIntero())
                 .Unita("minuti")
                 .AttivoCon(automatico),
             Spunta("Progressivo", "Progressivo", m_cad.SalvataggioProgressivo).AttivoCon(automatico),
             Reale("Fattore", "Inserire il fattore per lo zoom +/-:", m_cad.FattoreZoom,
                   Frase("Il fattore di zoom non e' corretto"))
                 .Verifica([this] { return Limiti::FattoreZoom.Ammette(m_cad.FattoreZoom); },
                           "Il fattore di zoom deve essere maggiore di uno"),
             Controllato(CampoIntero("Limite", "Limite per il tratteggio:", m_cad.LimiteTratteggio, limite)),
             Controllato(CampoIntero("CBLimiteTLinea", "Limite per il tipolinea:", m_cad.LimiteTipoLinea, limite))});
    }

    Elemento Varie2()
    {
        double& cerchi = m_cad.PrecisioneCerchi;
        double& arrotondamento = m_cad.ArrotondamentoPolilinee;
        return Scheda("PaginaVarie2", "Varie2",
                      {Reale("Quota", "Inserire il valore di default per la quota:", m_cad.QuotaDefault,
                             Frase("La quota non e' corretta")),
                       Reale("PrecisCerchi", "Inserire la precisione per i cerchi/archi:", cerchi,
                             Frase("La precisione non e' corretta"))
                           .Verifica([&] { return Limiti::PrecisioneCerchi.Ammette(cerchi); },
                                     "La precisione deve essere compresa tra 1 e 100"),
                       Riquadro("PolilineeCurve", "Polilinee curve",
                                {Contatore("PrecisPolilinee", "Precisione:", m_cad.PrecisionePolilineeCurve,
                                           Limiti::PrecisionePolilineeCurve.MinimoIntero(),
                                           Limiti::PrecisionePolilineeCurve.MassimoIntero()),
                                 Reale("ArrotondPolilinee", "Tipo arrotondamento:", arrotondamento,
                                       Frase("L'arrotondamento non e' corretto"), {"0.5", "0.6", "0.7", "0.8"})
                                     .Verifica([&] { return Limiti::ArrotondamentoPolilinee.Ammette(arrotondamento); },
                                               "L'arrotondamento deve essere compreso tra 0 e 1")}),
                       Spunta("PuntoTesti", "Disegnare il punto di inserimento dei testi", m_cad.PuntoInserimentoTesti),
                       Spunta("CbFastRigen", "Utilizza rigenerazione veloce", m_dati.RigenerazioneVeloce)});
    }

    Elemento Editor()
    {
        const auto sfoglia = [this] {
            m_dati.ProgrammaEditor = ScegliFile({.Titolo = TraduciDizionario("File eseguibile editor"),
                                                 .Filtro = TraduciDizionario("Tutti i file|*.*|Programma|*.EXE"),
                                                 .Percorso = m_dati.ProgrammaEditor})
                                         .value_or(m_dati.ProgrammaEditor);
        };
        return Scheda(
            "PaginaEditor", "Editor",
            {GruppoOpzioni("TipoEdit", "Editor di default:", m_dati.EditorEsterno, {"Vexil Editor", "altro:"}),
             InLinea({TendinaLibera("CBEdit", {}, m_dati.ProgrammaEditor, {"Word", "WordPad"}),
                      PulsanteIcona("Sfoglia", "Sfoglia...", sfoglia, "Cartella")})
                 .AttivoCon(m_dati.EditorEsterno)});
    }

    Elemento Reale(const QString& nome, const Didascalia& etichetta, double& valore, const char* errore,
                   const QStringList& proposte = {})
    {
        return Controllato(
            CampoReale(nome, etichetta, valore, {.Decimali = m_decimali, .Errore = errore, .Proposte = proposte}));
    }

    /// Checks the field when the user leaves it for another: Ok checks by itself, and Annulla needs no check.
    Elemento Controllato(Elemento campo)
    {
        return campo.AllUscita([this, controllo = campo.Nodo().Controllo] {
            const QWidget* prossimo = focusWidget();
            if (prossimo && prossimo != controllo && !qobject_cast<const QPushButton*>(prossimo))
                Convalida(controllo->objectName());
        });
    }

    Preferenze& m_dati;
    ImpostazioniCAD& m_cad;
    int m_decimali;
};

} // namespace

void AvviaComandoPreferenze()
{
    const int lingua = LinguaCorrente();
    Preferenze preferenze = LeggiPreferenze();
    if (!TFinPreferenze(preferenze).Esegui())
        return;
    if (const Esito esito = ApplicaPreferenze(preferenze); !esito)
        MostraErrore(esito.Motivo());
    else if (LinguaCorrente() != lingua)
        MostraMessaggio(TraduciStringa("Riavviare il programma per cambiare la lingua."));
}

} // namespace korvine
