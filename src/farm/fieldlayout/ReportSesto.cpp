/*
 * Turns a planting layout into lines of tab-separated fields and writes them as two files for the
 * current job, a sheet and a text with its tabs expanded for printing. EsportaReportSesto is the
 * centre: it takes a computed layout or rebuilds the job's own, adds the outline's measures, has
 * RigheReportSesto build the lines and writes both files. The three menu functions call it without
 * a layout and then use the file just written. The EsitoSesto it returns tells them whether there
 * is a report and whether the user still needs a message.
 */
#include "farm/fieldlayout/ReportSesto.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/EditorTesto.h"
#include "cad/printing/ReportTesto.h"
#include "farm/fieldlayout/PaliTestata.h"
#include "farm/jobs/ProgrammiEsterni.h"
#include "farm/jobs/Tabulazioni.h"
#include "platform/Conversioni.h"
#include "platform/File.h"

#include <QFileInfo>

#include <set>

namespace korvine {
namespace {

constexpr QChar Tab = u'\t';

QString Misura(double valore)
{
    return TestoDecimali(valore, 3);
}

QString Riga(std::initializer_list<QString> campi)
{
    // Tabs stand between fields only, and an empty field keeps its tab, so later columns do not
    // slide to the left.
    return QStringList(campi).join(Tab);
}

struct Conteggi {
    int Pali = 0;
    int Piante = 0;
};

// A point that is both post and plant adds one to each count: 3 posts, 2 plants and 1 shared point
// give Pali 4 and Piante 3. With `soloInLavoro`, points that SegnaPuntiInLavoro did not mark are
// left out.
Conteggi Conta(const CFilaSesto& fila, bool soloInLavoro)
{
    Conteggi conta;
    for (const RPuntoFila& punto : fila.Punti) {
        if (soloInLavoro && !punto.InLavoro)
            continue;
        conta.Pali += punto.Palo();
        conta.Piante += punto.Pianta();
    }
    return conta;
}

/// Gives the number of end posts, each counted once.
int RigheTestata(const CCreaSesto& sesto, QStringList& righe)
{
    righe << QString() << TraduciStringa("Pali di testata tiranti")
          << Riga({TraduciStringa("Fila"), TraduciStringa("Lunghezza (m)"), TraduciStringa("N° Punti"),
                   TraduciStringa("Pt Contorno"), TraduciStringa("Pt Offset"), TraduciStringa("Tipo")});
    double lunghezze = 0;
    int punti = 0, contorno = 0, limiti = 0;
    // Several head lines can carry the same group number, and each prints the counts of the whole
    // group. The set lets a group into the totals once: two lines of group 1 with 4 posts both
    // show 4, but the total grows by 4, not 8. Lengths are added for each line, since every line
    // has its own.
    std::set<int> contati;
    for (const RFilaTestataTiranti& linea : sesto.FileTestata) {
        int suContorno = 0, suLimiti = 0;
        for (const RPaloTestataTiranti& palo : sesto.PaliTestata)
            if (palo.Fila == linea.Fila)
                ++(palo.SuLimite ? suLimiti : suContorno);
        const double lunghezza = CalcolaDistanza(linea.Da, linea.A);
        righe << Riga({QString::number(linea.Fila), Misura(lunghezza), QString::number(suContorno + suLimiti),
                       QString::number(suContorno), QString::number(suLimiti), linea.TipoTestata});
        lunghezze += lunghezza;
        if (contati.insert(linea.Fila).second) {
            punti += suContorno + suLimiti;
            contorno += suContorno;
            limiti += suLimiti;
        }
    }
    righe << Riga({TraduciStringa("Totale"), Misura(lunghezze), QString::number(punti), QString::number(contorno),
                   QString::number(limiti)});
    return punti;
}

} // namespace

// Builds the header, then one line per row and the totals, then the end posts if `dati` asks for
// them. It touches no file and no job data, so the caller must have filled the measures and, for
// end posts, PaliTestata and FileTestata of the layout.
QStringList RigheReportSesto(const CCreaSesto& sesto, const DatiReportSesto& dati)
{
    QStringList righe{Riga({TraduciStringa("Lavoro"), dati.Lavoro}),
                      Riga({TraduciStringa("Area"), Misura(dati.Misure.Area) + " " + TraduciStringa("mq")}),
                      Riga({TraduciStringa("Perimetro"), Misura(dati.Misure.Perimetro) + " m"})};
    const auto conDue = [](const CFilaSesto& fila) { return fila.Intersezioni.size() >= 2; };
    const auto prima = std::find_if(sesto.Righe.begin(), sesto.Righe.end(), conDue);
    const auto ultima = std::find_if(sesto.Righe.rbegin(), sesto.Righe.rend(), conDue);
    // The reported span runs from the first to the last row with at least two crossings, and a row
    // without them in between still counts. `ultima` is a reverse iterator, so its base() is one
    // past that last row: first match at index 10 and last at 14 give 15 - 10 = 5. Without a match
    // base() is begin(), hence the separate zero.
    const int totali = prima == sesto.Righe.end() ? 0 : static_cast<int>(ultima.base() - prima);
    righe << Riga({TraduciStringa("N° File totali"), QString::number(totali)});
    if (totali == 0)
        return righe;
    const int conPunti = static_cast<int>(std::count_if(sesto.Righe.begin(), sesto.Righe.end(),
                                                        [](const CFilaSesto& fila) { return !fila.Punti.empty(); }));
    const bool piante = sesto.DistanzaPiante != 0;
    // Headings, rows and totals all pass through here, so the plant column appears or disappears
    // in all of them together.
    const auto colonne = [piante](QString fila, QString lunghezza, QString pali, QString numeroPiante, QString tratti) {
        return piante ? Riga({fila, lunghezza, pali, numeroPiante, tratti}) : Riga({fila, lunghezza, pali, tratti});
    };
    righe << Riga({TraduciStringa("N° File con punti"), QString::number(conPunti)}) << QString()
          << colonne(TraduciStringa("Fila"), TraduciStringa("Lunghezza (m)"), TraduciStringa("N° Pali"),
                     TraduciStringa("N° Piante"), TraduciStringa("N° Tratti"));
    double lunghezze = 0;
    int pali = 0, numeroPiante = 0, tratti = 0, posizione = 0;
    // Rows are numbered from 1 within the span, not by their Numero, which is 0 at P1 and negative
    // on one side of it.
    for (auto fila = prima; fila != ultima.base(); ++fila) {
        const Conteggi conta = Conta(*fila, dati.SoloInLavoro);
        righe << colonne(QString::number(++posizione), Misura(fila->Lunghezza()), QString::number(conta.Pali),
                         QString::number(conta.Piante), QString::number(fila->Tratti()));
        lunghezze += fila->Lunghezza();
        pali += conta.Pali;
        numeroPiante += conta.Piante;
        tratti += fila->Tratti();
    }
    righe << colonne(TraduciStringa("Totale"), Misura(lunghezze), QString::number(pali), QString::number(numeroPiante),
                     QString::number(tratti));
    if (!dati.PaliTestata)
        return righe;
    const int testata = RigheTestata(sesto, righe);
    righe << QString()
          << Riga({TraduciStringa("Totale"), TraduciStringa("Punti"), QString::number(pali + numeroPiante + testata)});
    return righe;
}

QString FileReportExcel(const QString& lavoro)
{
    return Programma.CartellaOutTxt + lavoro + "_EXCEL_PPO.TXT";
}

QString FileReportStampa(const QString& lavoro)
{
    return Programma.CartellaOutTxt + lavoro + "_REPORT_PPO.TXT";
}

// Each pass of the loop tries the whole write again, so OK repeats it without limit and any other
// answer ends it with false.
bool ScriviFoglioExcel(const QString& file, const QStringList& righe)
{
    for (Esito esito = ScriviRigheFedeli(file, righe); !esito; esito = ScriviRigheFedeli(file, righe)) {
        // A full disk is no program that holds the file: the reason comes first.
        const QString domanda =
            esito.Motivo() + "\n\n" +
            TraduciFormato("Il File %s risulta aperto in Excel.\nChiudere Excel e premere \"OK\" o Annullare!", file);
        if (MostraMessaggioDomanda(domanda, Pulsanti::OkAnnulla) != Risposta::Ok)
            return false;
    }
    return true;
}

// The order matters: the folder is checked first, the old sheet goes before anything that can
// fail, and the end posts are computed on the rebuilt rows. Only a rebuilt layout carries InLavoro
// marks, so SoloInLavoro is set just for that case; a layout passed in has all its points counted.
EsitoSesto EsportaReportSesto(const CCreaSesto* sesto)
{
    if (!QFileInfo(Programma.CartellaOutTxt).isDir()) {
        MostraMessaggioDomanda(TraduciFormato("Directory %s non trovata!", Programma.CartellaOutTxt), Pulsanti::Ok);
        return EsitoSesto::Fermato;
    }
    const QString lavoro = Lavoro.LavoroCorrente;
    const QString excel = FileReportExcel(lavoro);
    // A stale report must not stand for a layout that is gone; a file that stays is replaced below.
    static_cast<void>(EliminaFile(excel));
    CCreaSesto ricostruito;
    DatiReportSesto dati{.Lavoro = lavoro, .SoloInLavoro = sesto == nullptr};
    if (!sesto) {
        if (const EsitoSesto esito = RicostruisciSestoLavoro(ricostruito, false, false); esito != EsitoSesto::Fatto)
            return esito;
        dati.PaliTestata = EsistonoPaliTestataTiranti();
        if (dati.PaliTestata)
            CalcolaPaliTestataTiranti(ricostruito, false, ImpostazioniTestataLavoro());
        // `ricostruito` is declared outside this block because the pointer is still used after it.
        sesto = &ricostruito;
    } else {
        dati.PaliTestata = EsistonoPaliTestataTiranti();
    }
    dati.Misure = CalcolaContornoLavoro();
    const QStringList righe = RigheReportSesto(*sesto, dati);
    if (!ScriviFoglioExcel(excel, righe))
        return EsitoSesto::Fermato;
    QStringList stampa;
    for (const QString& riga : righe)
        stampa << EspandiTabulazioni(riga, 15);
    // The print file is written last, so Fatto means that both files are complete.
    if (const Esito esito = ScriviRigheFedeli(FileReportStampa(lavoro), stampa); !esito) {
        MostraErrore(esito.Motivo());
        return EsitoSesto::Fermato;
    }
    return EsitoSesto::Fatto;
}

void ApriReportSestoExcel()
{
    const EsitoSesto esito = EsportaReportSesto(nullptr);
    // Fermato needs no branch, as the user has already been told the reason.
    if (esito == EsitoSesto::Fatto)
        EseguiShell(FileReportExcel(Lavoro.LavoroCorrente));
    else if (esito == EsitoSesto::Nessuno)
        MostraMessaggio(TraduciStringa("Nessun Sesto di impianto e' stato creato!"));
}

// Printing writes the reports again from the job's own layout first, so that a file written for another layout, or
// by an older version from another job's settings, is never printed.

void StampaReportSesto()
{
    const EsitoSesto esito = EsportaReportSesto(nullptr);
    if (esito == EsitoSesto::Fatto)
        ApriEditorTesto(FileReportStampa(Lavoro.LavoroCorrente), {.Fonte = "Courier New"});
    else if (esito == EsitoSesto::Nessuno)
        MostraMessaggio(TraduciStringa("Nessun Sesto di impianto e' stato creato!"));
}

void CreaPDFReportSesto()
{
    const EsitoSesto esito = EsportaReportSesto(nullptr);
    if (esito == EsitoSesto::Fermato)
        return;
    const Risultato<QStringList> righe = LeggiRighe(FileReportStampa(Lavoro.LavoroCorrente));
    // On Nessuno a print file from an earlier run may still be readable, because the export
    // deletes only the sheet at its start. The outcome is therefore tested as well as the read.
    if (esito == EsitoSesto::Nessuno || !righe) {
        MostraMessaggio(TraduciStringa("Nessun sesto di impianto e' stato creato!"));
        return;
    }
    CreaPDFListaTesto(*righe,
                      {.Titolo = TraduciFormato("CREAZIONE SESTO D'IMPIANTO - LAVORO %s", Lavoro.LavoroCorrente),
                       .NomeFile = Lavoro.LavoroCorrente + ".PDF"});
}

} // namespace korvine
