// The cases: a drawing saved by the user and by the timer, settings written, a table packed, restructured and appended
// to, points imported, a planting layout stored.
#include "Casi.h"

#include "cad/core/Database.h"
#include "cad/core/Interfacce.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/ContenutoDXF.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/Sesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/points/import/Importatori.h"
#include "farm/points/import/OpzioniImportazione.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"

#include <QRegularExpression>

#include <iostream>

namespace korvine::interruzioni {
namespace {

/// A drawing of that many lines, scattered over a field.
QByteArray Linee(int quante)
{
    // Group codes and values alternate line by line, as DXF wants them, so a piece added here must
    // keep code and value in pairs.
    QByteArray testo = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < quante; ++i)
        testo += QString("0\nLINE\n8\nL%1\n10\n%2\n20\n%3\n11\n%4\n21\n%5\n")
                     .arg(i % 12)
                     .arg(500000 + i % 997 * 3.125)
                     .arg(5000000 + i % 691 * 2.5)
                     .arg(500010 + i % 883 * 3.5)
                     .arg(5000004 + i % 701 * 2.75)
                     .toUtf8();
    return testo + "0\nENDSEC\n0\nEOF\n";
}

/// A drawing of 20,000 lines, read from a file and changed since.
void CaricaDisegnoCambiato(const QString& cartella)
{
    // The new content goes through a file of its own, so the old file that the case is judged on
    // stays as `Prepara` left it.
    Esigi(ScriviFile(cartella + "nuovo.dxf", Linee(20000)));
    Esigi(LeggiDXF(cartella + "nuovo.dxf"));
    // Set by hand after the reading. The drawing case takes a cleared flag as proof of the save,
    // which would hold without any save if the flag were not raised first.
    Database.DisegnoModificato = true;
}

QString FileTabella(const QString& cartella)
{
    return cartella + "campi.dbf";
}

/// 20,000 records, every third deleted.
void PreparaTabella(const QString& cartella)
{
    const QString file = FileTabella(cartella);
    // The restructure case asks for other widths and fields than these, so a change here must keep
    // the two layouts different.
    Esigi(Tabella::Crea(file, {{"NOME", 'C', 20}, {"QUOTA", 'N', 12, 3}, {"NOTA", 'C', 60}}));
    Tabella tabella;
    Esigi(tabella.Apri(file));
    // One `Modifica` holds the whole filling, and its outcome is required: a table that could not
    // be filled stops the preparation instead of passing as the old state.
    Esigi(tabella.Modifica([&] {
        tabella.Aggiungi(20000);
        for (int i = 0; i < 20000; ++i) {
            tabella.ScriviTesto(i, "NOME", QString("P%1").arg(i));
            tabella.ScriviReale(i, "QUOTA", 100 + i * 0.001);
            tabella.ScriviTesto(i, "NOTA", "palo di testata della fila");
            // Records 0, 3, 6 and so on to 19998 go, 6,667 in all, which leaves 13,333 for the
            // pack case to keep.
            if (i % 3 == 0)
                tabella.Cancella(i);
        }
    }));
}

// Opens the table afresh and runs the change inside a single `Modifica`. A failure of either step
// is printed and gives false, and `modifica` does not run on a table that did not open.
bool ModificaTabella(const QString& cartella, const std::function<void(Tabella&)>& modifica)
{
    Tabella tabella;
    korvine::Esito esito = tabella.Apri(FileTabella(cartella));
    if (esito)
        esito = tabella.Modifica([&] { modifica(tabella); });
    if (!esito)
        std::cerr << esito.Motivo().toStdString() << std::endl;
    return bool(esito);
}

// Preparation and reading both take the path from here, while `SalvaAutomaticamente` is given
// none. The name must therefore stay the one that the program itself writes.
QString FileSalvataggioAutomatico(const QString& cartella)
{
    return cartella + "programma/CAD~AUTO.SAV";
}

QString FileImpostazioni(const QString& cartella)
{
    return cartella + "programma/Korvine.ini";
}

/// The first ASCII format whose columns are known.
const FormatoImportazione& FormatoAscii()
{
    // The comma is required because `PreparaRilievo` splits the column list at commas and joins
    // the values with them.
    for (const FormatoImportazione& formato : FormatiImportazione())
        if (formato.Tipo == Sorgente::Ascii && QString(formato.Colonne).contains(','))
            return formato;
    throw Errore("no ASCII format with commas");
}

// `PreparaRilievo` writes to the `File()` of these options and the import reads with the same
// ones, so the two cannot drift apart.
OpzioniImportazione OpzioniRilievo(const QString& cartella)
{
    OpzioniImportazione opzioni{.Modo = FormatoAscii().Modo, .Cartella = cartella, .NomeFile = "rilievo.txt"};
    opzioni.Destinazione.EliminaDoppi = false;
    return opzioni;
}

/// 5,000 points in the columns of that format.
void PreparaRilievo(const QString& cartella)
{
    const QStringList colonne = QString(FormatoAscii().Colonne).split(',');
    QStringList righe;
    for (int i = 0; i < 5000; ++i) {
        QStringList campi;
        for (const QString& colonna : colonne) {
            const QString nome = colonna.trimmed().toUpper();
            // Point 100 gets the name R100, east 500043.500, north 5000001.500 and height 80.900.
            // The division by 71 is between integers, so the points form rows of 71, 1.5 apart. A
            // column that matches no prefix stays empty but keeps its place between the commas.
            // The fixed format matters: by default `QString::number` keeps six significant digits,
            // too few for a northing.
            campi << (nome.startsWith("NUM")     ? QString("R%1").arg(i)
                      : nome.startsWith("EST")   ? QString::number(500000 + i % 71 * 1.5, 'f', 3)
                      : nome.startsWith("NORD")  ? QString::number(5000000 + i / 71 * 1.5, 'f', 3)
                      : nome.startsWith("QUOTA") ? QString::number(80 + i % 13 * 0.1, 'f', 3)
                                                 : QString());
        }
        righe << campi.join(',');
    }
    Esigi(ScriviRighe(OpzioniRilievo(cartella).File(), righe));
}

/// A layout of about 16,000 posts and plants on a square field, computed in the child before the write.
CCreaSesto SestoDiProva()
{
    // The origin lies 1 inside the south-western corner of the outline, with the direction point
    // due east of it and the side point due north.
    CCreaSesto sesto{.DistanzaFile = 2.5,
                     .DistanzaPali = 5,
                     .DistanzaPiante = 1,
                     .PuntoOrigine = {500001, 5000001},
                     .PuntoDirezione = {500101, 5000001},
                     .PuntoLato = {500001, 5000101}};
    // The ring is closed by repeating its first vertex. It measures 100 by 400, and at 2.5 by 1
    // for each plant that makes about 16,000 plants.
    for (const Punto2D vertice :
         {Punto2D{500000, 5000000}, {500100, 5000000}, {500100, 5000400}, {500000, 5000400}, {500000, 5000000}})
        sesto.Contorno.AggiungiVertice(ConQuota(vertice, 0));
    if (!CalcolaFileSesto(sesto))
        throw Errore("no rows");
    return sesto;
}

// The constructor adds these cases to the shared list during static initialisation. The order
// among source files is not fixed by the language, so a case should not be sought by its position.
const Casi casi{
    {.Nome = "drawing",
     .Prepara = [](const QString& cartella) { Esigi(ScriviFile(cartella + "disegno.dxf", Linee(10))); },
     .Carica =
         [](const QString& cartella) {
             CaricaDisegnoCambiato(cartella);
             // The save now aims at the old file of ten lines, so the entity count tells the old
             // drawing, 10, from the new one, 20,000.
             Database.NomeDisegnoCorrente = cartella + "disegno.dxf";
         },
     .Scrivi =
         [](const QString&) {
             SalvaDisegno();
             return !Database.DisegnoModificato;
         },
     .Leggi = [](const QString& cartella) { return LeggiDisegno(cartella + "disegno.dxf"); }},
    // The safety copy that the timer writes in the program folder, over the one before.
    {.Nome = "autosave",
     .Prepara = [](const QString& cartella) { Esigi(ScriviFile(FileSalvataggioAutomatico(cartella), Linee(10))); },
     .Carica = CaricaDisegnoCambiato,
     .Scrivi =
         [](const QString&) {
             SalvaAutomaticamente();
             // The call's own result is not used here; the outcome is taken from the last console
             // line, so a change of that message's ending would make this case report failure.
             return Utente.Console->UltimaRiga().endsWith(" OK");
         },
     .Leggi = [](const QString& cartella) { return LeggiDisegno(FileSalvataggioAutomatico(cartella)); }},
    {.Nome = "settings",
     .Prepara = [](const QString&) {},
     .Scrivi =
         [](const QString& cartella) {
             FileIni ini(FileImpostazioni(cartella));
             // All 3,000 keys, 100 in each of 30 sections, go through one `Raggruppa`, whose
             // outcome is the answer.
             return bool(ini.Raggruppa([&] {
                 for (int i = 0; i < 3000; ++i)
                     ini.ScriviTesto(QString("PROVA%1").arg(i % 30), QString("Chiave%1").arg(i), QString(40, 'v'));
             }));
         },
     .Leggi = [](const QString& cartella) { return LeggiByte(FileImpostazioni(cartella)); }},
    {.Nome = "pack",
     .Prepara = PreparaTabella,
     .Scrivi = [](const QString& cartella) { return ModificaTabella(cartella, &Tabella::Compatta); },
     .Leggi = [](const QString& cartella) { return LeggiTabella(FileTabella(cartella)); }},
    {.Nome = "restructure",
     .Prepara = PreparaTabella,
     .Scrivi =
         [](const QString& cartella) {
             return ModificaTabella(cartella, [](Tabella& tabella) {
                 // NOTA is left out, ZONA is new and the other two grow wider. `LeggiTabella`
                 // includes the field definitions, so old and new differ even before their records
                 // are compared.
                 tabella.Ristruttura({{"NOME", 'C', 24}, {"QUOTA", 'N', 14, 4}, {"ZONA", 'N', 3, 0}});
             });
         },
     .Leggi = [](const QString& cartella) { return LeggiTabella(FileTabella(cartella)); }},
    {.Nome = "append",
     .Prepara = PreparaTabella,
     .Scrivi =
         [](const QString& cartella) {
             return ModificaTabella(cartella, [](Tabella& tabella) {
                 // `Aggiungi` gives the index of the first new record: with 20,000 already there,
                 // the loop names 20000 to 27999 and leaves the earlier ones alone.
                 const int primo = tabella.Aggiungi(8000);
                 for (int i = primo; i < tabella.NumeroRecord(); ++i)
                     tabella.ScriviTesto(i, "NOME", QString("A%1").arg(i));
             });
         },
     .Leggi = [](const QString& cartella) { return LeggiTabella(FileTabella(cartella)); },
     .Accodato = true},
    {.Nome = "import",
     .Prepara = PreparaRilievo,
     .Scrivi = [](const QString& cartella) { return ImportaNelLavoro(OpzioniRilievo(cartella)); },
     .Leggi = [](const QString& cartella) { return LeggiTabellaLavoro(cartella, FileDi::Punti); },
     .Accodato = true},
    // The same import into the example job, judged on all its files together: one change, never half of it.
    {.Nome = "import-job",
     .Prepara =
         [](const QString& cartella) {
             // The contour lines are really imported, so the job already has data when the write
             // begins; the survey after them is only laid out as a text file.
             PreparaCurveNelLavoro(cartella);
             PreparaRilievo(cartella);
         },
     .Scrivi = [](const QString& cartella) { return ImportaNelLavoro(OpzioniRilievo(cartella)); },
     .Riprendi = RiprendiModificheLavori,
     // The record of the heights names the imported files, each in the folder of its own trial, and pads its field.
     .Leggi = [](const QString& cartella) { return LeggiFileLavoroSenzaProva(cartella, false); }},
    {.Nome = "layout",
     .Prepara = [](const QString&) {},
     .Scrivi = [](const QString&) { return bool(SalvaPuntiSesto(SestoDiProva(), ImpostazioniSesto{})); },
     .Leggi =
         [](const QString& cartella) {
             return LeggiTabella(FileLavoro(FileDi::Punti, Lavoro.LavoroCorrente, cartella + "programma/Data/"));
         },
     .Accodato = true},
};

} // namespace

Impronta LeggiTabella(const QString& file)
{
    Tabella tabella;
    // Opened read-only, so that judging a table does not change it. The count of -1 sets a table
    // that would not open apart from an empty one, which gives 0.
    if (const korvine::Esito aperta = tabella.Apri(file, Accesso::SolaLettura); !aperta)
        return {aperta.Motivo().toUtf8(), -1};
    QByteArray byte;
    // Each field adds a piece such as "QUOTA N 12 3;". The header's raw bytes stay out, since a
    // DBF keeps the date of its last update there.
    for (const Campo& campo : tabella.Campi())
        byte +=
            QString("%1 %2 %3 %4;").arg(campo.Nome).arg(campo.Tipo).arg(campo.Larghezza).arg(campo.Decimali).toUtf8();
    for (int record = 0; record < tabella.NumeroRecord(); ++record)
        byte += QByteArrayView(tabella.Grezzo(record));
    return {byte, tabella.NumeroRecord()};
}

Impronta LeggiDisegno(const QString& file)
{
    const Risultato<QByteArray> byte = LeggiFile(file);
    try {
        // Only the count speaks for a drawing that was read, and the bytes stay empty. A file that
        // cannot be read gives -1 without a reason, one that cannot be parsed -1 with the reason.
        return {{}, byte ? int(AnalizzaDXF(*byte).Record.size()) : -1};
    } catch (const Errore& errore) {
        return {errore.Motivo().toUtf8(), -1};
    }
}

Impronta LeggiByte(const QString& file)
{
    const Risultato<QByteArray> byte = LeggiFile(file);
    // The count is 0 either way, so only the bytes tell a good file from an unreadable one.
    return {byte ? *byte : QByteArray("unreadable"), 0};
}

Impronta LeggiTabellaLavoro(const QString& cartella, FileDi tipo)
{
    // The folder is passed explicitly, so the table comes from below `cartella`, but the job's
    // name still comes from the global `Lavoro`, which must be set to the job being judged.
    return LeggiTabella(FileLavoro(tipo, Lavoro.LavoroCorrente, cartella + "programma/Data/"));
}

bool ImportaNelLavoro(const OpzioniImportazione& opzioni)
{
    Tabella punti;
    // The import does not start when the points table fails to open, and either failure gives
    // false.
    return punti.Apri(FileLavoro(FileDi::Punti)) && ImportaPunti(punti, opzioni);
}

} // namespace korvine::interruzioni
