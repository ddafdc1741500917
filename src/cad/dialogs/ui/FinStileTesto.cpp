// The list of text styles, and the dialog that adds or changes one.
#include "cad/core/Annulla.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Librerie.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Vista.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

// The order is that of Database.ListaFonti, and it must stay so: the row picked in the list is
// turned straight into a font number.
QStringList NomiFontiVettoriali()
{
    QStringList nomi;
    for (const InfoFonte& fonte : Database.ListaFonti)
        nomi += NomeDelFile(fonte.Nome);
    return nomi;
}

QStringList NomiFontiSistema()
{
    QStringList nomi;
    for (const FonteSistema& fonte : Database.ListaNomiFonti)
        nomi += fonte.Nome;
    return nomi;
}

// Font numbers hold two lists in one integer. Positive ones count vector fonts from 1, negative
// ones system fonts from -1: 1 is the first vector font, -3 the third system font. With 0, or a
// number past the end, value() gives an empty name instead of failing.
QString NomeFonte(int fonte)
{
    return fonte > 0 ? NomiFontiVettoriali().value(fonte - 1) : NomiFontiSistema().value(-1 - fonte);
}

// The fields edit m_stile, a copy of the record or a blank one that starts on the first system
// font. The style table is touched by Applica, which the caller runs after the window is accepted.
class TFinNuovoModificaStile : public Dialogo {
public:
    /// `indice` is -1 for a new style.
    explicit TFinNuovoModificaStile(int indice)
        : Dialogo("FinNuovoModificaStile",
                  indice < 0 ? TraduciDizionario("Nuovo stile") : TraduciDizionario("Modifica stile")),
          m_indice(indice), m_stile(indice < 0 ? InfoStile{.Fonte = -1} : Database.ListaStiliTesto[indice])
    {
        // Sets the rows of both lists from the style's font before the lists are built on them.
        MostraFonte();
        Componi({
            CampoNome(),
            Affiancati({
                Riquadro("GruppoVettoriali", "Font vettoriali",
                         {Lista("FontiVettoriali", {}, m_vettoriale)
                              .VociDa(NomiFontiVettoriali)
                              .Altezza(8)
                              .Larghezza(26)
                              .AlCambio([this] { ScegliFonte(m_vettoriale + 1); }),
                          Pulsante("CaricaButton", "Carica...", Carica)}),
                Riquadro("GruppoSistema", "Font di sistema",
                         {Lista("FontiSistema", {}, m_diSistema, NomiFontiSistema())
                              .Altezza(10)
                              .Larghezza(32)
                              .AlCambio([this] { ScegliFonte(-1 - m_diSistema); })}),
            }),
            Calcolato("FonteScelta", {},
                      [this] { return Format(TraduciPerModulo("Font selezionato: %s"), NomeFonte(m_stile.Fonte)); }),
            CampoReale("Altezza", "Altezza:", m_stile.Altezza,
                       {.Decimali = -1, .Errore = Frase("L'altezza del testo non e' corretta")})
                .Verifica([this] { return m_stile.Altezza >= 0; },
                          Frase("L'altezza del testo deve essere maggiore di zero"))
                .AllUscita([this] { Convalida("Altezza"); }),
            CampoReale("Larghezza", "Fattore di larghezza:", m_stile.FattoreLarghezza,
                       {.Decimali = -1, .Errore = Frase("Il fattore di larghezza non e' corretto")})
                .Verifica([this] { return m_stile.FattoreLarghezza > 0; },
                          Frase("Il fattore di larghezza deve essere maggiore di zero"))
                .AllUscita([this] { Convalida("Larghezza"); }),
            TendinaLibera("FontePredefinita", "Font predefinito", m_predefinita, NomiFontiSistema()).VisibileSe([this] {
                // The default font is offered for an existing style, matching Applica, which
                // writes it on that path and not for a new style.
                return m_indice >= 0;
            }),
        });
    }

    void Applica()
    {
        // The name is trimmed here, at the last moment, so that the user can type spaces inside it
        // freely.
        m_stile.Nome = TagliaSpazi(m_stile.Nome);
        Database.DisegnoModificato = true;
        // A new style is added and the method ends there. A changed one may alter text already
        // drawn, so that path goes on to regenerate the drawing.
        if (m_indice < 0) {
            AggiungiStileTesto(m_stile);
            return;
        }
        Database.ListaStiliTesto.Modifica(m_indice) = m_stile;
        RigeneraDisegno();
        // The style is already stored when the default font is written, so a failure here is shown
        // but does not take the change back.
        if (FileIni ini = IniCAD(); !ini.ScriviTesto("TESTO", "Default", m_predefinita))
            MostraErrore(ini.Stato().Motivo());
    }

private:
    Elemento CampoNome()
    {
        // Finding the name at m_indice means the style has met itself, which lets an edit keep its
        // name. For a new style m_indice is -1, so a match at any index is a clash.
        const auto libero = [this] {
            const int omonimo = CercaStileTesto(m_stile.Nome);
            return omonimo < 0 || omonimo == m_indice;
        };
        return CampoTesto("Nome", "Nome:", m_stile.Nome, {.Maiuscolo = true})
            .Verifica(libero, Frase("Questo stile esiste gia'. Usare un altro nome"))
            .Verifica([this] { return !TagliaSpazi(m_stile.Nome).isEmpty(); },
                      Frase("Nome non valido. Usare un altro nome"));
    }

    /// 0, from a list that lost its selection, keeps the font.
    void ScegliFonte(int fonte)
    {
        // Both lists use -1 for no selection, and both conversions turn that into 0: -1 + 1 for
        // the vector list, -1 - (-1) for the system one.
        if (fonte != 0)
            m_stile.Fonte = fonte;
        // Both rows are worked out again, so picking a font in one list clears the selection in
        // the other.
        MostraFonte();
    }

    void MostraFonte()
    {
        // The inverse of the numbers given to ScegliFonte, with the list that does not hold the
        // font held at -1. Font 3 gives rows 2 and -1; font -3 gives -1 and 2.
        m_vettoriale = std::max(m_stile.Fonte - 1, -1);
        m_diSistema = std::max(-1 - m_stile.Fonte, -1);
    }

    static void Carica()
    {
        const auto file = ScegliFile({.Titolo = TraduciDizionario("Carica fonte"),
                                      .Filtro = TraduciDizionario("File di font|*.fnt|Tutti i files|*.*"),
                                      .Percorso = Programma.CartellaTipi,
                                      .Estensione = "fnt"});
        if (!file)
            return;
        // The font is looked up by its library path first, so one already in the table is not
        // loaded twice. The file is remembered in the settings after a successful load.
        if (CercaFonte(PercorsoLibreria(*file)) >= 0)
            MostraMessaggio(TraduciFormato("La fonte %s e' gia' caricata", *file));
        else if (const Clessidra clessidra; CaricaFileFonte(*file))
            Impostazioni.FileFonte = *file;
    }

    int m_indice;
    InfoStile m_stile;
    int m_vettoriale = -1;
    int m_diSistema = -1;
    QString m_predefinita = IniCAD().LeggiTesto("TESTO", "Default", "ARIAL");
};

// Additions and changes made from this list go to the database at once. Cancelling the list
// therefore drops the choice of a style, but not the edits made meanwhile.
class TFinImpostaStileFonte : public Dialogo {
public:
    // An index that is not in the table falls back to the first style.
    explicit TFinImpostaStileFonte(int iniziale)
        : Dialogo("FinImpostaStileFonte", "Stile Del Testo"),
          m_scelto(Database.ListaStiliTesto.Valido(iniziale) ? iniziale : 0)
    {
        // The rows must exist before the controls are composed, because the caption of the current
        // style reads m_righe[m_scelto].
        LeggiRighe();
        Componi(
            {
                Calcolato("StileCorrente", {},
                          [this] { return Format(TraduciPerModulo("Stile corrente: %s"), m_righe[m_scelto][0]); }),
                Griglia("Elenco", {"Stile", "Font", "Altezza", "Larghezza"}, m_righe, {.Corrente = &m_riga})
                    .Altezza(10)
                    .Larghezza(68)
                    .AlCambio([this] { m_scelto = m_riga = m_riga < 0 ? m_scelto : m_riga; }),
            },
            {PulsanteOk(), PulsanteAnnulla()},
            {Pulsante(
                 "AggiungiButton", "Aggiungi", [this] { Modifica(-1); }, "Aggiungi"),
             Pulsante(
                 "ModificaButton", "Modifica", [this] { Modifica(m_scelto); }, "Modifica")});
    }

    int Scelto() const { return m_scelto; }

private:
    void LeggiRighe()
    {
        const int decimali = Impostazioni.DecimaliCoordinate;
        m_righe.clear();
        for (const InfoStile& stile : Database.ListaStiliTesto)
            m_righe.push_back({stile.Nome, NomeFonte(stile.Fonte), TestoDecimali(stile.Altezza, decimali),
                               TestoDecimali(stile.FattoreLarghezza, decimali)});
    }

    // Runs the second dialog on top of this one; -1 adds a style.
    void Modifica(int indice)
    {
        if (TFinNuovoModificaStile finestra(indice); finestra.Esegui())
            finestra.Applica();
        // The rows are copies of text, not views of the table, so they are read again to show the
        // new values.
        LeggiRighe();
    }

    std::vector<QStringList> m_righe;
    // The last valid choice. When the table loses its selection, its handler puts this row back
    // into m_riga instead of accepting -1. It must stay declared before m_riga, which is
    // initialised from it.
    int m_scelto;
    int m_riga = m_scelto; ///< -1 when the table loses its selection.
};

} // namespace

// Cancelling gives no value, which lets a caller tell it apart from picking the same style again.
std::optional<int> ScegliStileTesto(int iniziale)
{
    TFinImpostaStileFonte finestra(iniziale);
    return finestra.Esegui() ? std::optional(finestra.Scelto()) : std::nullopt;
}

void ImpostaStileTesto()
{
    // The operation is registered before the dialog opens, because styles are already written to
    // the table while the list is on screen. Registering it afterwards would record the changed
    // table.
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ModificaStileTesto), {.StiliTesto = true});
    // On cancel the current style keeps its value.
    Database.StileTestoCorrente = ScegliStileTesto(Database.StileTestoCorrente).value_or(Database.StileTestoCorrente);
}

} // namespace korvine
