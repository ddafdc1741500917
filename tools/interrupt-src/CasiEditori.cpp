// The points editor and the contour editor, killed at any moment after the click that starts their work: after the
// next start the job holds all its old files or all its new ones, and a window's work that was neither kept nor
// taken back is taken back.
#include "Casi.h"
#include "cad/core/Azioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/points/EditorContorni.h"
#include "farm/points/RiservaLavoro.h"
#include "farm/points/TabellaPunti.h"
#include "farm/points/import/Importatori.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"

namespace korvine::interruzioni {
namespace {

/// True when the work showed no error, a failure of its own included.
bool Riuscito(const std::function<void()>& lavora)
{
    return SenzaErrori([&] {
        if (const Esito esito = Tenta(lavora); !esito)
            MostraErrore(esito.Motivo());
    });
}

/// The example job with a layout, contour lines and their triangles, as the editors find it.
void PreparaLavoro(const QString& cartella)
{
    PreparaSestoEsempio(cartella);
    PreparaCurveNelLavoro(cartella);
}

/// The contour lines once more, in place of every point of the job.
OpzioniImportazione CurveAlPostoDeiPunti(const QString& cartella)
{
    OpzioniImportazione opzioni{.Modo = ModoImporta::Dxf + 5, .Cartella = cartella, .NomeFile = "curve.dxf"};
    opzioni.Destinazione.CancellaDati = true;
    opzioni.Destinazione.EliminaDoppi = false;
    return opzioni;
}

/// The points editor's session: its table open and its change begun, as the window opens them.
template <typename Lavora>
bool NellEditorPunti(Lavora&& lavora, bool conferma)
{
    return Riuscito([&] {
        Tabella punti;
        Esigi(punti.Apri(FileLavoro(FileDi::Punti)));
        Risultato<RiservaLavoro> riserva = RiservaLavoro::Crea();
        Esigi(riserva);
        Esigi(lavora(punti));
        punti.Chiudi();
        Esigi(conferma ? riserva->Conferma() : riserva->Ripristina());
    });
}

/// The job's files with the plan that shows them.
Impronta LeggiLavoroEPianta(const QString& cartella)
{
    Impronta impronta = LeggiFileLavoro(cartella);
    const Impronta pianta = LeggiDisegno(FilePlanimetria(Lavoro.LavoroCorrente));
    impronta.Byte += "plan=" + QByteArray::number(pianta.Quanti) + pianta.Byte;
    const FileIni ini(cartella + "programma/" + NomeFileIniProgramma);
    impronta.Byte += "X=" + ini.LeggiTesto("EDITCONTORNI", "X").toUtf8();
    return impronta;
}

/// New segments, picked from the job's points from `primo` on, in place of every one that the job had.
bool NellEditorContorni(bool conferma, std::size_t primo = 1)
{
    return Riuscito([&] {
        Risultato<std::unique_ptr<EditorContorni>> editor = EditorContorni::Apri();
        Esigi(editor);
        Esigi((*editor)->EliminaTutti());
        const std::vector<PuntoLavoro> punti = PuntiDelLavoro().LeggiOAvvisa();
        for (std::size_t i = primo; i < std::min<std::size_t>(punti.size(), primo + 60); ++i)
            std::ignore = (*editor)->AggiungiSegmento(punti[i - 1].Posizione, punti[i].Posizione);
        // The window's place goes with them.
        if (conferma)
            Esigi((*editor)->Conferma([] {
                FileIni ini = IniProgramma();
                return ini.Raggruppa([&] { ini.ScriviIntero("EDITCONTORNI", "X", 123); });
            }));
        else
            (*editor)->Annulla();
    });
}

const Casi casi{
    // An import in place of the job's points, taken back by Annulla: all of it goes at once.
    {.Nome = "points-editor-cancel",
     .Prepara = PreparaLavoro,
     // Then a renumber kept by Ok, over what the Annulla left.
     .Scrivi =
         [](const QString& cartella) {
             return NellEditorPunti(
                        [&](Tabella& punti) {
                            return ImportaPunti(punti, CurveAlPostoDeiPunti(cartella)) ? Esito()
                                                                                       : Esito(Errore("import"));
                        },
                        false) &&
                    NellEditorPunti([](Tabella& punti) { return RinumeraPunti(punti, "R"); }, true);
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella); }},
    // A renumber kept by Ok; before Ok, the next start takes it back.
    {.Nome = "points-editor-renumber",
     .Prepara = PreparaLavoro,
     .Scrivi =
         [](const QString&) { return NellEditorPunti([](Tabella& punti) { return RinumeraPunti(punti, "R"); }, true); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella); }},
    // MODIFICA CONTORNI: the segments, the outline's measures, the plan and the settings go with Ok, or stay.
    {.Nome = "contour-editor",
     .Prepara = PreparaLavoro,
     .Scrivi = [](const QString&) { return NellEditorContorni(true); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiLavoroEPianta},
    {.Nome = "contour-editor-cancel",
     .Prepara = PreparaLavoro,
     // Then other segments kept by Ok, over what the Annulla left.
     .Scrivi = [](const QString&) { return NellEditorContorni(false) && NellEditorContorni(true, 100); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiLavoroEPianta},
    // CREA CONTORNI over an outline: the new segments with their measures and their plan.
    {.Nome = "create-outline",
     .Prepara = PreparaLavoro,
     // The menu's item, as the shell registers it.
     .Carica = [](const QString&) { RegistraComandiPlanimetria(); },
     .Scrivi = [](const QString&) { return SenzaErrori([] { Azioni.at("CREACONTORNI1").Esegui(0); }); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiLavoroEPianta},
};

} // namespace
} // namespace korvine::interruzioni
