// Commands that write a file of the user's or the job with the plan and its settings: a KML export over an earlier
// one, the plan drawn with settings confirmed in its dialog, and a TXT import that takes the place of a layout.
#include "Casi.h"
#include "cad/core/Database.h"
#include "common/Avvio.h"
#include "common/UtenteMuto.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/prescription/Kml.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

namespace korvine::interruzioni {
namespace {

/// Every file of the folder, hidden ones too, byte for byte: a copy left beside the user's file is a fault.
QByteArray FileDellaCartella(const QString& percorso)
{
    QByteArray byte;
    const QDir cartella(percorso);
    constexpr QDir::Filters tutti = QDir::Files | QDir::Hidden | QDir::System;
    for (const QString& nome : cartella.entryList(tutti, QDir::Name))
        byte += nome.toUtf8() + ':' + LeggiByte(cartella.filePath(nome)).Byte + '\n';
    return byte;
}

// A KML export over an earlier one.

QString CartellaKml(const QString& cartella)
{
    return cartella + "esportati/";
}

std::vector<PuntoLavoro>& PuntiDaEsportare()
{
    static std::vector<PuntoLavoro> punti;
    return punti;
}

// The plan drawn with new settings.

/// Confirms the plan's dialog, once it is shown, with the largest text scale in place of the one it offers.
void ConfermaDialogoPlanimetria()
{
    QTimer::singleShot(0, [] {
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            if (finestra->objectName() != "FinDisegnaPlanimetriaPunti" || !finestra->isVisible())
                continue;
            if (QWidget* scale = finestra->findChild<QWidget*>("GruppoScalaTesti"))
                if (const auto opzioni = scale->findChildren<QRadioButton*>(); !opzioni.isEmpty())
                    opzioni.back()->click();
            if (auto* ok = finestra->findChild<QAbstractButton*>("OkButton"))
                ok->click();
            return;
        }
        ConfermaDialogoPlanimetria();
    });
}

/// The job's files, the plan's settings, and the plan with every file of its folder.
Impronta LeggiPianoEImpostazioni(const QString& cartella)
{
    AvviaSenzaFinestre(cartella + "programma");
    AvviaLavori();
    Impronta impronta = LeggiFileLavoro(cartella);
    const FileIni ini(cartella + "programma/" + NomeFileIniProgramma);
    for (const QString& chiave : ini.Chiavi("DISEGNAPLANIMETRIA"))
        impronta.Byte += chiave.toUtf8() + '=' + ini.LeggiTesto("DISEGNAPLANIMETRIA", chiave).toUtf8() + ' ';
    impronta.Byte += "plan " + QByteArray::number(LeggiDisegno(FilePlanimetria(Lavoro.LavoroCorrente)).Quanti) + '\n';
    impronta.Byte += FileDellaCartella(CartellaDelFile(FilePlanimetria(Lavoro.LavoroCorrente)));
    return impronta;
}

// A TXT import in place of a layout.

OpzioniImportazione OpzioniTxt(const QString& cartella)
{
    OpzioniImportazione opzioni{.Modo = ModoImporta::Txt, .Cartella = cartella, .NomeFile = "rilievo.txt"};
    opzioni.Destinazione.EliminaDoppi = false;
    return opzioni;
}

/// 20,000 points of a survey north of the example job's vineyard.
void PreparaTxt(const QString& cartella)
{
    PreparaSestoEsempio(cartella);
    QStringList righe{"ID,EST,NORD,QUOTA,NOTA"};
    for (int i = 0; i < 20000; ++i)
        righe << QString("%1,%2,%3,%4,fila %5")
                     .arg(i + 1)
                     .arg(674200 + i % 200 * 0.5, 0, 'f', 3)
                     .arg(4932700 + i / 200 * 0.5, 0, 'f', 3)
                     .arg(80 + i % 7 * 0.1, 0, 'f', 2)
                     .arg(i / 200);
    Esigi(ScriviRighe(OpzioniTxt(cartella).File(), righe));
}

const Casi casi{
    {.Nome = "kml-export",
     .Prepara =
         [](const QString& cartella) {
             PreparaSestoEsempio(cartella);
             Esigi(CreaCartella(CartellaKml(cartella)));
             Esigi(ScriviFile(CartellaKml(cartella) + "campo.kml", "<kml>vecchio</kml>"));
             Esigi(ScriviFile(CartellaKml(cartella) + "note.txt", "del coltivatore"));
         },
     .Carica =
         [](const QString&) {
             auto punti = PuntiDelLavoro().Leggi();
             Esigi(punti);
             PuntiDaEsportare() = std::move(*punti);
         },
     .Scrivi =
         [](const QString& cartella) {
             return bool(SalvaKML(CartellaKml(cartella) + "campo.kml", PuntiDaEsportare(), LeggiFusoLavoro(),
                                  Lavoro.LavoroCorrente));
         },
     .Riprendi =
         [](const QString& cartella) {
             return RiprendiGiornali(CartellaModificheProgramma(cartella + "programma/")).Motivo();
         },
     .Leggi =
         [](const QString& cartella) {
             return Impronta{FileDellaCartella(CartellaKml(cartella)), 0};
         }},
    // DISEGNA CONTORNI E VINCOLI with a new text scale confirmed in its dialog: the settings, the job's areas and the
    // plan together.
    {.Nome = "plan-settings",
     .Prepara =
         [](const QString& cartella) {
             PreparaSestoEsempio(cartella);
             if (!SenzaErrori([] { DisegnaPlanimetria(); }) || Database.DisegnoModificato)
                 throw Errore("the plan of the example job could not be saved");
         },
     .Scrivi =
         [](const QString&) {
             ConfermaDialogoPlanimetria();
             bool disegnata = false;
             return SenzaErrori(
                        [&] { disegnata = DisegnaPlanimetria({.ConDialogo = true}) == EsitoPlanimetria::Disegnata; }) &&
                    disegnata && !Database.DisegnoModificato;
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiPianoEImpostazioni},
    // A TXT survey imported over the example job's layout, which it replaces with the outline and its areas.
    {.Nome = "txt-import-layout",
     .Prepara = PreparaTxt,
     .Scrivi = [](const QString& cartella) { return ImportaNelLavoro(OpzioniTxt(cartella)); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi =
         [](const QString& cartella) {
             Impronta impronta = LeggiFileLavoroSenzaProva(cartella, true);
             impronta.Quanti = impronta.Quanti * 100000 + LeggiTabellaLavoro(cartella, FileDi::Punti).Quanti;
             return impronta;
         }},
};

} // namespace
} // namespace korvine::interruzioni
