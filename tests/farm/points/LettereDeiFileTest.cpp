// Every reader of survey and exchange files, fed the letters that phones and other programs write in each encoding:
// the job's tables, in Windows-1252 or in Windows-1250, hold each name and text as written (read back by dbfread), or
// the one message counts what changed, and a blank height is the unknown one.
#include "cad/core/Programma.h"
#include "farm/jobs/imports/ImportaGuida.h"
#include "farm/jobs/imports/ImportaVgp.h"
#include "farm/points/import/Importatori.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

using namespace Qt::StringLiterals;

/// A point as a file gives it; `Quota` empty for a blank height.
struct PuntoScritto {
    QString Nome, Testo, Quota;
};

/// What the job must then hold in one field of one record.
struct Atteso {
    QString Tabella;
    int Record;
    QString Campo, Valore;
};

struct Codifica {
    const char* Nome;
    QByteArray (*Byte)(const QString& testo);
    /// Whether it writes letters beyond Windows-1252.
    bool Unicode;
};

const Codifica Codifiche[] = {
    {"UTF-8", [](const QString& testo) { return testo.toUtf8(); }, true},
    {"UTF-8 with its mark", [](const QString& testo) { return "\xEF\xBB\xBF" + testo.toUtf8(); }, true},
    {"Windows-1252", [](const QString& testo) { return InAnsi(testo); }, false},
    {"UTF-16", [](const QString& testo) { return InUtf16(testo); }, true},
};

/// The third point, only in the encodings that can write it, holds letters that a job in Windows-1252 lacks; in a
/// job in Windows-1250 (`ceco`) the first two hold letters that only such a job has.
std::vector<PuntoScritto> Punti(bool unicode, bool conParagrafo, bool ceco = false)
{
    const QString segno = conParagrafo ? u"§"_s : u"€"_s;
    std::vector<PuntoScritto> punti{{u"Sù1"_s, u"Ñandú fila"_s + segno + u'2', "10"}, {u"Viña"_s, u"Zoë ok"_s, ""}};
    if (ceco)
        punti = {{u"Řež1"_s, u"Zámek fila"_s + segno + u'2', "10"}, {u"Łódź"_s, u"Kašna ok"_s, ""}};
    if (unicode)
        punti.push_back({u"Ōhope"_s, u"王 vigna"_s, "12"});
    return punti;
}

/// The stored form of a text with letters that the job lacks, through the change-and-say step.
QString Cambiato(const QString& testo)
{
    return testo == u"Ōhope" ? "Ohope" : testo == u"王 vigna" ? "_ vigna" : testo;
}

/// Into the current job through the point-table editor, or as a job of its own.
enum class Via { Editor, LavoroVgp, LavoroGuida };

struct Lettore {
    const char* Nome;
    Via Via;
    bool ConParagrafo;   ///< The format parts its fields with "|" or ",", so a text may hold a "§".
    bool NomiDelFile;    ///< Else the points are numbered.
    const char* Campo;   ///< Where the text goes.
    const char* Seconda; ///< A second height field that the file fills, or none.
    QString (*Testo)(const std::vector<PuntoScritto>& punti);
    int Modo = 0; ///< Of the point-table editor.
};

QString Righe(const std::vector<PuntoScritto>& punti, const QString& testa, const QString& modello, const QString& coda)
{
    QString testo = testa;
    for (std::size_t i = 0; i < punti.size(); ++i)
        testo += QString(modello)
                     .replace("{N}", punti[i].Nome)
                     .replace("{E}", QString::number(500000 + 10 * int(i)))
                     .replace("{L}", QString::number(11.2 + 0.001 * double(i)))
                     .replace("{Q}", punti[i].Quota)
                     .replace("{T}", punti[i].Testo) +
                 "\r\n";
    return testo + coda;
}

const Lettore Lettori[] = {
    {"ASCII", Via::Editor, true, true, "NOTA1", nullptr,
     [](const auto& p) { return Righe(p, "", "{N},{E},5000000,{Q},{T}", ""); }, 32},
    {"TXT", Via::Editor, true, false, "DESCRIZION", nullptr,
     [](const auto& p) { return Righe(p, "P,E,N,Q,C\r\n", "x,{E},5000000,{Q},{T}", ""); }, ModoImporta::Txt},
    {"KRD", Via::Editor, true, false, "DESCRIZION", "QUOTA2",
     [](const auto& p) { return Righe(p, "LAT,LON,Q,Q2,X,C\r\n", "45.5,{L},{Q},{Q},x,{T}", ""); }, ModoImporta::Krd},
    {"KRS", Via::Editor, true, false, "DESCRIZION", "QUOTA2",
     [](const auto& p) { return Righe(p, "LAT,LON,Q,C\r\n", "45.5,{L},{Q},{T}", ""); }, ModoImporta::Krs},
    {"DVW", Via::Editor, false, false, "DESCRIZION", nullptr,
     [](const auto& p) { return Righe(p, "[POINTS]\r\n", "P={E}§5000000§{Q}§§{T}", "[PTFIX]\r\n"); }, ModoImporta::Dvw},
    {"VGP", Via::Editor, true, true, "NOTA1", nullptr,
     [](const auto& p) { return Righe(p, "[#<POINT]\r\n", "2|{N}|{E}|5000000|{Q}||{T}|NSAT:5§RNAV:0.01", ""); },
     ModoImporta::VgpUtm},
    {
        "VGP job",
        Via::LavoroVgp,
        true,
        true,
        "DESCRIZION",
        nullptr,
        [](const auto& p) {
            return Righe(p, "SysCartografy=4\r\nSysFuse=32\r\n[#<POINT]\r\n", "2|{N}|{E}|5000000|{Q}||{T}|",
                         "[#POINT>]");
        },
    },
    // The texts of a machine job are its drawing's: the first point's a text, the second's a point, and the letters
    // that Windows-1252 lacks those of the client.
    {
        "machine job",
        Via::LavoroGuida,
        false,
        false,
        "PASSATA",
        nullptr,
        [](const auto& p) {
            return "UTMZONE=32N\r\nCLIENT=" + p.back().Testo + "\r\n[DRAW_DXF]\r\nTEXT=|0|500000|5000000|" +
                   p[0].Quota + u'|' + p[0].Testo + "\r\nPOINT=|0|500010|5000000|" + p[1].Quota + "\r\n";
        },
    },
};

class LettereDeiFile : public ProvaLavoro {
protected:
    LettereDeiFile() { Esigi(CreaCartella(Programma.CartellaTmp)); }

    /// Gives the points table that the import filled; with `ceco`, that of a job in Windows-1250.
    QString Importa(const Lettore& lettore, const QString& file, bool ceco)
    {
        if (lettore.Via != Via::Editor) {
            // A new job's tables take the archive's code page.
            ImpostaDriver(FileArchivioLavori(), ceco ? char(0xC8) : char(0x03));
            EXPECT_TRUE(lettore.Via == Via::LavoroGuida ? bool(ImportaLavoroGuida(file))
                                                        : bool(ImportaLavoroVGP(file, ModoVgp::Area)));
            return FileLavoro(FileDi::Punti);
        }
        Esigi(ImpostaLavoroCorrente("PROVA"));
        ImpostaDriver(FileLavoro(FileDi::Punti), ceco ? char(0xC8) : char(0x03));
        Tabella punti;
        Esigi(punti.Apri(FileLavoro(FileDi::Punti)));
        OpzioniImportazione opzioni{
            .Modo = lettore.Modo, .Cartella = cartella.Percorso(), .NomeFile = NomeDelFile(file)};
        opzioni.Destinazione.CancellaDati = true;
        EXPECT_TRUE(ImportaPunti(punti, opzioni)) << utente.Finestre.join('\n').toStdString();
        return FileLavoro(FileDi::Punti);
    }
};

TEST_F(LettereDeiFile, EveryReaderStoresTheLettersAsWrittenOrSaysWhatChanged)
{
    std::vector<Atteso> attesi;
    int numero = 0;
    // Each encoding into a job in Windows-1252, and UTF-8 into one whose tables say Windows-1250.
    std::vector<std::pair<const Codifica*, bool>> casi;
    for (const Codifica& codifica : Codifiche)
        casi.emplace_back(&codifica, false);
    casi.emplace_back(&Codifiche[0], true);
    for (const auto& [codifica, ceco] : casi)
        for (const Lettore& lettore : Lettori) {
            const std::vector<PuntoScritto> punti = Punti(codifica->Unicode, lettore.ConParagrafo, ceco);
            const QString nome = Format("L%d.%s", ++numero, lettore.Via == Via::LavoroVgp ? "vgp" : "txt");
            const QString dbf = cartella.Percorso(Format("L%d.dbf", numero));
            utente.Righe.clear();
            utente.Finestre.clear();
            const QString tabella = Importa(lettore, cartella.Scrivi(nome, codifica->Byte(lettore.Testo(punti))), ceco);
            const QString detto = (utente.Righe + utente.Finestre).join(u'\n');
            const std::string caso = lettore.Nome + std::string(" in ") + codifica->Nome +
                                     (ceco ? " into Windows-1250: " : ": ") + detto.toStdString();
            if (!CopiaFile(tabella, dbf)) {
                ADD_FAILURE() << caso;
                continue;
            }

            const bool guida = lettore.Via == Via::LavoroGuida;
            // A handheld job keeps its point's text as the note too, and counts it there as well.
            const int propri = lettore.Via == Via::LavoroVgp ? 1 : 0;
            const int cambiati = !codifica->Unicode ? 0 : (lettore.NomiDelFile ? 2 : 1) + propri;
            EXPECT_EQ(detto.contains(Format("%d nomi o testi", cambiati)), cambiati > 0) << caso;
            if (guida) {
                const QString archivio = cartella.Percorso(Format("A%d.dbf", numero));
                ASSERT_TRUE(CopiaFile(FileArchivioLavori(), archivio));
                attesi.push_back({archivio, -1, "AZIENDA", Cambiato(punti.back().Testo)});
            }
            for (int i = 0; i < (guida ? 2 : int(punti.size())); ++i) {
                const PuntoScritto& punto = punti[i];
                if (lettore.NomiDelFile)
                    attesi.push_back({dbf, i, "NUM", Cambiato(punto.Nome)});
                if (!guida || i == 0)
                    attesi.push_back({dbf, i, lettore.Campo, (guida ? "TEXT" : "") + Cambiato(punto.Testo)});
                attesi.push_back({dbf, i, "QUOTA1", punto.Quota.isEmpty() ? "999999.999" : punto.Quota});
                if (lettore.Seconda)
                    attesi.push_back(
                        {dbf, i, lettore.Seconda,
                         punto.Quota.isEmpty() || lettore.Modo == ModoImporta::Krs ? "999999.999" : punto.Quota});
            }
        }

    QString righe;
    for (const Atteso& atteso : attesi)
        righe += Format("%s\t%d\t%s\t%s\n", atteso.Tabella, atteso.Record, atteso.Campo, atteso.Valore);
    EXPECT_EQ(EseguiPython(R"(
import sys, dbfread
tabelle = {}
for riga in sys.stdin.buffer.read().decode('utf-8').splitlines():
    file, record, campo, atteso = riga.split('\t')
    if file not in tabelle:
        tabelle[file] = list(dbfread.DBF(file))
    # Record -1 of the archive is the job that the import made.
    valore = tabelle[file][int(record)][campo]
    if isinstance(valore, float):
        valore = f"{valore:.3f}".rstrip("0").rstrip(".")
    atteso = atteso.rstrip("0").rstrip(".") if "." in atteso else atteso
    if str(valore).strip() != atteso:
        print(file, record, campo, repr(valore), repr(atteso))
)",
                           {}, righe.toUtf8()),
              "");
}

} // namespace
} // namespace korvine
