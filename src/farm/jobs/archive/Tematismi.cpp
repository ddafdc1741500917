/*
 * Keeps one colour table for crops and one for kinds of work, and paints the jobs from them.
 * Colouring first creates whichever table is missing, then reads the chosen one into a hash from
 * normalised name to colour, and looks up each job card there. The constant lists only fill a new
 * file; from then on the stored rows decide.
 */
#include "farm/jobs/archive/Tematismi.h"

#include "cad/core/Programma.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

namespace korvine {
namespace {

struct Tema {
    const char* Nome;
    Colore Tinta;
};

constexpr Tema Colture[] = {
    {Frase("Mais"), 0x00FFFF},       {Frase("Grano"), 0xFF0000},    {Frase("Orzo"), 0x000080},
    {Frase("Frumento"), 0xFFFF00},   {Frase("Soia"), 0xFFFFFF},     {Frase("Erba medica"), 0x008000},
    {Frase("Colza"), 0x00FFFF},      {Frase("Girasole"), 0x00FFFF}, {Frase("Barbabietole"), 0xFFFFFF},
    {Frase("Radicchio"), 0x008000},  {Frase("Piselli"), 0x00FF00},  {Frase("Pomodoro"), 0x0000FF},
    {Frase("Sterpaglia"), 0xFF00FF}, {Frase("Erba"), 0x008000},     {Frase("Cotone"), 0xFFFFFF}};

constexpr Tema Lavorazioni[] = {{Frase("Concimazione"), 0x00FF00},
                                {Frase("Fertilizzante"), 0x00FFFF},
                                {Frase("Diserbo tipo A"), 0xFFFF00},
                                {Frase("Diserbo tipo B"), 0xFF00FF},
                                {Frase("Diserbo antiparassitario"), 0x0000FF},
                                {Frase("Diserbo erbacee"), 0x008000},
                                {Frase("Diserbo graminacee"), 0x00FFFF},
                                {Frase("Aratura"), 0x000080}};

// A file that already exists is left as it is, so default rows that the user renamed or deleted do
// not return.
Esito CreaSeManca(const QString& file, std::span<const Tema> temi)
{
    if (EsisteFile(file))
        return {};
    // A file left half filled would pass the test above on the next run and stay so, hence
    // creation and filling go together.
    return TuttoONiente({file}, [&] {
        // A theme is told by the crop or the work that a job's record names: it takes the archive's letters.
        Esigi(CreaTabellaDaStruttura(Struttura::Tematismi, file, FileArchivioLavori()));
        Tabella tabella;
        Esigi(tabella.Apri(file));
        return tabella.Modifica([&] {
            for (const Tema& tema : temi) {
                const int record = tabella.Aggiungi();
                // The translated name is what gets stored, and jobs are matched against that text
                // later.
                tabella.ScriviTesto(record, "TEMA", TraduciStringa(tema.Nome));
                tabella.ScriviReale(record, "COLORE", tema.Tinta);
            }
        });
    });
}

QString ChiaveTema(const QString& nome)
{
    // " mais " and "Mais" both give "MAIS". Theme names and job names must both pass through here,
    // or they would not meet.
    return nome.trimmed().toUpper();
}

/// Of two themes with one name the first counts; a row that was left blank names nothing.
QHash<QString, Colore> ColoriDeiTemi(TipoTema tipo)
{
    Esigi(CreaArchiviTemiPredefiniti());
    Tabella temi;
    Esigi(temi.Apri(FileTema(tipo), Accesso::SolaLettura));
    QHash<QString, Colore> colori;
    // Runs backwards so that the earlier record overwrites the later one: with "Mais" in records 0
    // and 4, the colour of 0 is written last and stays.
    for (int record = temi.NumeroRecord() - 1; record >= 0; --record)
        if (!temi.Cancellato(record))
            colori[ChiaveTema(temi.Testo(record, "TEMA"))] = temi.Intero(record, "COLORE");
    // Otherwise a job that names no crop or work would match a blank row and take its colour.
    colori.remove({});
    return colori;
}

} // namespace

QString FileTema(TipoTema tipo)
{
    // No separator is added, so the folder has to end with one.
    return Programma.CartellaLavori + (tipo == TipoTema::Colture ? "DB_COLTURE.dbf" : "DB_PROCESS.dbf");
}

Esito CreaArchiviTemiPredefiniti()
{
    const Esito colture = CreaSeManca(FileTema(TipoTema::Colture), Colture);
    return colture ? CreaSeManca(FileTema(TipoTema::Lavorazioni), Lavorazioni) : colture;
}

Esito ColoraLavoriPerTema(Tabella& archivio, TipoTema tipo)
{
    return Schedario<SchedaLavoro>(archivio).Modifica([tipo](std::vector<SchedaLavoro>& schede) {
        const QHash<QString, Colore> colori = ColoriDeiTemi(tipo);
        for (SchedaLavoro& scheda : schede) {
            const auto tema = colori.find(ChiaveTema(tipo == TipoTema::Colture ? scheda.Coltura : scheda.Lavorazione));
            if (tema != colori.end())
                scheda.ColorePlanimetria = *tema;
        }
    });
}

} // namespace korvine
