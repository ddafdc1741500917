// Texts of lines: ini files, the key-value files of the machines, and the libraries of linetypes, hatch patterns and
// stroke fonts.
#include "Bersagli.h"
#include "cad/core/LetturaLibrerie.h"
#include "platform/Codifica.h"
#include "platform/FileIni.h"
#include "platform/JsonRighe.h"

namespace korvine::fuzz {
namespace {

// Shared by the key-value target and the library ones, whose parsers take lines; the ini target
// needs a file on disk, since it also writes.
QStringList Righe(QByteArrayView byte)
{
    return DividiRighe(DecodificaTesto(byte));
}

/// Reads every key, then changes one, adds one and drops a section, which rewrites the file.
void ProvaIni(QByteArrayView byte)
{
    // FileIngresso truncates and rewrites the file, so what one input's edits leave behind never
    // reaches the next input.
    FileIni ini(FileIngresso("ingresso.ini", byte));
    const QStringList sezioni = ini.Sezioni();
    for (const QString& sezione : sezioni)
        for (const QString& chiave : ini.Chiavi(sezione)) {
            (void)ini.LeggiTesto(sezione, chiave);
            (void)ini.LeggiReale(sezione, chiave);
        }
    // first() and last() need a non-empty list, whereas value() falls back. With sections A and B,
    // a key of A changes, B gains "Aggiunta" and is then dropped; with A, B and C, B goes and C
    // has the addition.
    if (!sezioni.isEmpty()) {
        const QStringList chiavi = ini.Chiavi(sezioni.first());
        (void)ini.ScriviTesto(sezioni.first(), chiavi.value(0, "Nuova"), "valore\ncon a capo");
        (void)ini.ScriviIntero(sezioni.last(), "Aggiunta", 7);
        (void)ini.EliminaSezione(sezioni.value(1));
    }
}

std::vector<QByteArray> SemiIni()
{
    // The handwritten seed adds quotes, section names differing only in case, a comment and a
    // decimal comma.
    return {FileDistribuito("Korvine.ini"), FileDistribuito("CAD.INI"), FileDistribuito("TOOLSBAR.INI"),
            FileDistribuito("Undo.ini"), "prima=1\n[A]\nx = \"tra virgolette\"\n[a]\nx=2\n;nota\n[B]\ny=3,5\n"};
}

void ProvaChiavi(QByteArrayView byte)
{
    const QStringList righe = Righe(byte);
    // The first four keys occur in the seed; a lone quote mark and an empty key try the search
    // itself.
    for (const char* chiave : {"name", "id", "points", "width", "\"", ""}) {
        (void)TrovaValoreEsatto(chiave, righe);
        (void)TrovaValore(chiave, righe);
        (void)TrovaArray(chiave, righe);
    }
}

std::vector<QByteArray> SemiChiavi()
{
    const QStringList membri{ElaboraStringa("name", "Campo nord"), ElaboraIntero("id", 12),
                             ElaboraValore("width", 2, 6.25), ElaboraBooleano("done", true),
                             "\"points\": [ 500000.5, 5000000.25 , 3 ]"};
    return {ElaboraLista(membri).join('\n').toUtf8()};
}

// The library targets discard what they parse, and a thrown Errore is caught in
// LLVMFuzzerTestOneInput as a refusal.
const Bersagli bersagli{
    {.Nome = "ini", .Prova = ProvaIni, .Semi = SemiIni},
    {.Nome = "chiavi", .Prova = ProvaChiavi, .Semi = SemiChiavi},
    {.Nome = "tipilinea",
     .Prova = [](QByteArrayView byte) { (void)LeggiTipiLinea(Righe(byte)); },
     .Semi =
         [] {
             return std::vector{FileDistribuito("Types/LINEE.LIN"), FileDistribuito("Types/CROCI.LIN")};
         }},
    {.Nome = "tratteggi",
     .Prova = [](QByteArrayView byte) { (void)LeggiModelliTratteggio(Righe(byte)); },
     .Semi = [] { return std::vector{FileDistribuito("Types/TRATTI.PAT")}; }},
    {.Nome = "fonte",
     .Prova = [](QByteArrayView byte) { (void)LeggiFonte(Righe(byte)); },
     .Semi =
         [] {
             // The font must hold at least 1200 bytes for first(1200), which may cut a line short.
             const QByteArray fonte = FileDistribuito("Types/TXT.FNT");
             // The whole font, and its head with a few shapes, which mutate faster.
             return std::vector{fonte, fonte.first(1200)};
         }},
};

} // namespace
} // namespace korvine::fuzz
