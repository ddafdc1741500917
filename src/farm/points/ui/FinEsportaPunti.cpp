/*
 * Writes the current job's points to a file whose folder, name, format and kinds of point the user
 * chooses. The constructor takes the first tick from the caller and the folder and format from the
 * program's settings; the controls then work on the fields, and Sfoglia can fill folder and name
 * from a file dialog. Genera stores folder and format, then exports. It does not close the window,
 * so several files can be written in a row.
 */
#include "farm/points/ui/FinEsportaPunti.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Tabelle.h"
#include "farm/points/Esportazione.h"
#include "farm/points/ui/FinTabellaPunti.h"
#include "farm/points/ui/FinestreEditor.h"
#include "farm/points/ui/PercorsoScelto.h"
#include "platform/Percorsi.h"

namespace korvine {

namespace {

constexpr const char* Sezione = "GENERAASCII";

class TFinIndicizzaGeneraAsciiPunti : public FinTabellaPunti {
public:
    TFinIndicizzaGeneraAsciiPunti(PuntiDaEsportare punti, bool palmare)
        : FinTabellaPunti("FinIndicizzaGeneraAsciiPunti", "Esporta dati"),
          m_palmare(palmare), m_opzioni{.Generici = punti == PuntiDaEsportare::Generici,
                                        .Pivot = punti == PuntiDaEsportare::Pivot,
                                        .Sesto = punti == PuntiDaEsportare::Sesto}
    {
        const FileIni ini = IniProgramma();
        // Genera joins folder and name with nothing between them, so the folder has to end with
        // its separator.
        m_cartella = BarraFinale(ini.LeggiTesto(Sezione, "DirAscii", Programma.CartellaOutTxt));
        // m_formato is still 0 here and serves as the default. Genera tests the value again before
        // using it.
        m_formato = LeggiNelIntervallo(ini, Sezione, "FormatoFile", m_formato, Limiti::Scelta);
    }

private:
    Elemento Prepara() override
    {
        m_modello.ImpostaSolaLettura(true);
        const Elemento file = Riquadro("FileDaGenerare", "File da generare:",
                                       {RigaPercorso(*this, "NomeDirectory", "Directory dei file Ascii:", m_cartella),
                                        InLinea({RigaPercorso(*this, "NomeLavoro", "Nome file:", m_nomeFile),
                                                 Pulsante(
                                                     "SfogliaButton", "Sfoglia...", [this] { Sfoglia(); }, "Apri")})});
        // m_nomeFile starts empty, so the button is off until a name is typed or chosen.
        const Elemento genera = Pulsante(
                                    "GeneraButton", "Genera", [this] { Genera(); }, "Esporta")
                                    .AttivoSe([this] { return !m_nomeFile.isEmpty(); });
        // The position of a caption is the stored value: 0 for the first, 1 for the second. Genera
        // casts it to FormatoEsportazione, so captions and enumeration must keep the same order.
        const Elemento formato = GruppoOpzioni("FormatoFile", "Scegliere il formato del file:", m_formato,
                                               {"Est, Nord, Quota", "Num, Est, Nord, Quota"}, 2)
                                     .VisibileSe([this] { return !m_palmare; });
        const Elemento selezione = Riquadro("Selezione", "Selezione dati da esportare",
                                            {InLinea({Spunta("CBPtGeneric", "Punti generici", m_opzioni.Generici),
                                                      Spunta("CBPtPivot", "Pivot", m_opzioni.Pivot),
                                                      Spunta("CBPtSesto", "Sesto di impianto", m_opzioni.Sesto)})});
        return Pila({Affiancati({file, ColonnaInBasso(*this, genera)}), Affiancati({formato, selezione})});
    }

    void ImpostaColonne() override
    {
        // NascNote is changed on a copy, because Ok saves m_impostazioni and would otherwise make
        // this window's choice permanent. The two fixed columns are hidden last, after the
        // settings have been applied.
        ImpostazioniEditor colonne = m_impostazioni;
        colonne.NascNote = false;
        m_griglia->ImpostaColonneGriglia(colonne);
        m_griglia->NascondiColonne({"DESCRIZION", "NOTA1"});
    }

    void ImpostaButtonClick() override
    {
        // The settings window works on a copy, which replaces m_impostazioni only when it returns
        // true.
        if (ImpostazioniEditor scelte = m_impostazioni; MostraImpostaEditor(scelte, false))
            m_impostazioni = scelte;
        ImpostaColonne();
        m_griglia->setFocus();
    }

    void Sfoglia()
    {
        // The proposed name is the job's each time, even when another is already in m_nomeFile.
        const auto file = ScegliFile({.Modo = RichiestaFile::Scopo::Salva,
                                      .Titolo = TraduciDizionario("Seleziona file"),
                                      .Filtro = m_palmare ? TraduciDizionario("File VXGPS-KORVINE CE|*.vgp")
                                                          : TraduciDizionario("File txt|*.txt|File ascii|*.*"),
                                      .Percorso = m_cartella + Lavoro.LavoroCorrente,
                                      .Estensione = m_palmare ? "VGP" : "TXT"});
        if (!file)
            return;
        m_cartella = CartellaDelFile(*file);
        m_nomeFile = NomeDelFile(*file);
    }

    void Genera()
    {
        if (!m_palmare && m_formato != 0 && m_formato != 1) {
            MostraErrore(TraduciStringa("ATTENZIONE: E' necessario indicare il formato del file da generare"));
            return;
        }
        // The handheld format overrides the choice without touching m_formato. If 1 was read from
        // the settings, 1 is written back below.
        m_opzioni.Formato = m_palmare ? FormatoEsportazione::Palmare : static_cast<FormatoEsportazione>(m_formato);
        FileIni ini = IniProgramma();
        // Folder and format are stored before the export, so they are kept even when it fails; a
        // failure to store them is reported and does not stop the export.
        RiuscitoOAvvisa(ini.Raggruppa([&] {
            ini.ScriviTesto(Sezione, "DirAscii", m_cartella);
            ini.ScriviIntero(Sezione, "FormatoFile", m_formato);
        }));
        if (RiuscitoOAvvisa(EsportaPunti(m_punti, m_cartella + m_nomeFile, m_opzioni)))
            m_modello.VaiARiga(0);
        m_griglia->setFocus();
    }

    bool m_palmare;
    // The ticks write straight into this; Formato is set only when Genera runs.
    OpzioniEsportazione m_opzioni;
    QString m_cartella;
    QString m_nomeFile;
    int m_formato = 0;
};

} // namespace

void EsportaPuntiAscii(PuntiDaEsportare punti, bool palmare)
{
    TFinIndicizzaGeneraAsciiPunti(punti, palmare).Mostra();
}

} // namespace korvine
