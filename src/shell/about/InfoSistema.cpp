#include "shell/about/InfoSistema.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/FinestraTesto.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Sistema.h"
#include "platform/Traduttore.h"
#include "shell/Avvio.h"
#include "shell/about/Prodotto.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QScreen>
#include <QStorageInfo>

namespace korvine {

namespace {

constexpr int LarghezzaRigaFonti = 85;

QString Sconosciuto()
{
    return TraduciStringa("sconosciuto");
}

QString SeNoto(const QString& valore)
{
    return valore.isEmpty() ? Sconosciuto() : valore;
}

QString Megabyte(std::optional<qint64> byte)
{
    return byte ? QString::number(*byte >> 20) : Sconosciuto();
}

QString DataEOra(const QDateTime& istante)
{
    return TestoData(istante.date()) + istante.toString(" HH:mm:ss");
}

QStringList Processore()
{
    const DatiProcessore cpu = LeggiProcessore();
    return {TraduciFormato("Architettura del processore: %s", QSysInfo::currentCpuArchitecture()),
            TraduciFormato("Tipo di processore: %s (modello : %s, versione : %s)", SeNoto(cpu.Nome),
                           SeNoto(cpu.Modello), SeNoto(cpu.Revisione)),
            TraduciFormato("Numero di processori: %s", cpu.Numero),
            TraduciFormato("Dimensione pagine (granularity of page protection): %s byte", cpu.Pagina),
            TraduciFormato("Dimensione blocchi da allocare (allocation granularity): %s byte", cpu.Pagina)};
}

QStringList SistemaOperativo()
{
    const DatiSistemaOperativo sistema = LeggiSistemaOperativo();
    return {
        TraduciStringa("Sistema operativo") + " : " + sistema.Nome,
        TraduciFormato("Versione: %s.%s (build number: %s)", sistema.Maggiore, sistema.Minore, SeNoto(sistema.Build)),
        TraduciFormato("Descrizione: %s", SeNoto(sistema.Descrizione)),
        TraduciFormato("Directory del sistema operativo: %s", sistema.Cartella),
        TraduciFormato("Directory system del sistema operativo: %s", sistema.CartellaLibrerie)};
}

QStringList Memoria()
{
    const DatiMemoria m = LeggiMemoria();
    const bool nota = m.Fisica.value_or(0) > 0 && m.FisicaLibera;
    const qint64 libera = nota ? *m.FisicaLibera * 100 / *m.Fisica : 0;
    const auto percento = [nota](qint64 valore) { return nota ? QString::number(valore) : Sconosciuto(); };
    return {TraduciFormato("Percentuale di memoria utilizzata: %s%% (libera: %s%%)", percento(100 - libera),
                           percento(libera)),
            TraduciFormato("Memoria fisica totale: %s Mb", Megabyte(m.Fisica)),
            TraduciFormato("Memoria fisica inutilizzata: %s Mb", Megabyte(m.FisicaLibera)),
            TraduciFormato("Dimensione del file di paginazione: %s Mb", Megabyte(m.Paginazione)),
            TraduciFormato("Memoria disponibile nel file di paginazione: %s Mb", Megabyte(m.PaginazioneLibera)),
            TraduciFormato("Memoria virtuale totale: %s Mb", Megabyte(m.Virtuale)),
            TraduciFormato("Memoria virtuale disponibile: %s Mb", Megabyte(m.VirtualeLibera)),
            TraduciFormato("Memoria occupata attualmente da Vexil: %s byte (usata: %s byte, libera: %s byte)",
                           m.HeapUsato + m.HeapLibero, m.HeapUsato, m.HeapLibero),
            TraduciFormato("Memoria libera allocabile da Vexil: %s byte (Free big: %s, Free small: %s, Unused: %s)",
                           m.HeapLibero, m.HeapLibero - m.HeapBlocchiPiccoli - m.HeapInCima, m.HeapBlocchiPiccoli,
                           m.HeapInCima),
            TraduciFormato("Quantità di bytes usati per il mappaggio della memoria usata da Vexil: %s", Sconosciuto()),
            // The allocator ends the program at the first fault that it finds.
            TraduciStringa("Nessun errore nella memoria Heap")};
}

QStringList MemorieDiMassa()
{
    QStringList dischi;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.bytesTotal() > 0 && QFileInfo(volume.rootPath()).isDir())
            dischi << TraduciFormato("Disco %s: spazio libero %s Mb, spazio totale %s Mb", volume.rootPath(),
                                     Megabyte(volume.bytesAvailable()), Megabyte(volume.bytesTotal()));
    return QStringList{TraduciFormato("Numero totale di unità: %s", dischi.size())} + dischi;
}

QStringList Schermo()
{
    const QScreen& schermo = *QGuiApplication::primaryScreen();
    const QSize pixel = schermo.size() * schermo.devicePixelRatio();
    const QStringList fonti = QFontDatabase::families();
    QStringList righe{TraduciFormato("Risoluzione video: %sx%s", pixel.width(), pixel.height()),
                      TraduciFormato("Numero di pixel per pollici: %s",
                                     qRound(schermo.logicalDotsPerInch() * schermo.devicePixelRatio())),
                      TraduciFormato("Numero di fonts supportati: %s", fonti.size())};
    for (int i = 0; i < fonti.size(); ++i) {
        if (i == 0 || righe.last().size() > LarghezzaRigaFonti)
            righe.emplace_back();
        righe.last() += Format("  %d)%s", i + 1, fonti[i]);
    }
    return righe;
}

/// The keyboard types that the report names, and the code of their function keys.
struct TipoTastiera {
    int Numero = 0;
    const char* Nome = "Tastiera sconosciuta";
    int TastiFunzione = 0;
};

/// From the keyboard model of the desktop's settings, or the Japanese layout that goes with its own model.
TipoTastiera TipoDellaTastiera(const QString& modello, const QString& disposizione)
{
    const QString m = modello.toLower();
    if (m == "pc83" || m == "xt")
        return {1, "IBM® PC/XT® ( ) or compatible (83-key) keyboard", 1};
    if (m.startsWith("olivetti"))
        return {2, "Olivetti® \"ICO\" (102-key) keyboard", 2};
    if (m == "pc84" || m == "at")
        return {3, "IBM PC/AT® (84-key) or similar keyboard", 3};
    if (m.startsWith("jp") || (m.isEmpty() && disposizione.toLower().section(',', 0, 0) == "jp"))
        return {7, "Japanese keyboard", 4};
    if (m.startsWith("pc10"))
        return {4, "IBM enhanced (101-key or 102-key) keyboard", 4};
    return {};
}

QString TestoTastiFunzione(int codice)
{
    static constexpr const char* Testi[] = {"sconosciuto", "10 ", "12(-18)", "10",
                                            "12",          "10",  "24",      "variabile dal tipo di Hardware"};
    return TraduciStringa(Testi[codice >= 0 && codice < int(std::size(Testi)) ? codice : 0]);
}

QStringList Generali()
{
    const DatiPeriferiche periferiche = LeggiPeriferiche();
    const TipoTastiera tipo = TipoDellaTastiera(periferiche.ModelloTastiera, periferiche.DisposizioneTastiera);
    QString tastiera = TraduciStringa(tipo.Nome);
    if (!periferiche.DisposizioneTastiera.isEmpty())
        tastiera += " - " + periferiche.DisposizioneTastiera;
    QStringList righe{TraduciFormato("Nome del computer: %s", QSysInfo::machineHostName()),
                      TraduciFormato("Tipo di di tastiera (%s): %s",
                                     tipo.Numero ? QString::number(tipo.Numero) : Sconosciuto(), tastiera),
                      TraduciFormato("Numero di tasti funzione: %s", TestoTastiFunzione(tipo.TastiFunzione))};
    if (periferiche.Mouse)
        righe << TraduciStringa("Dispositivo di puntamento trovato: mouse")
              << TraduciFormato("Numero di pulsanti presenti sul mouse: %s",
                                periferiche.PulsantiMouse ? QString::number(periferiche.PulsantiMouse) : Sconosciuto());
    else
        righe << TraduciStringa("Nessun mouse trovato");
    return righe << TraduciFormato("Data e ora del sistema: %s", DataEOra(QDateTime::currentDateTime()));
}

/// "2.500" gives "2.5" and "2.000" gives "2.0".
QString SenzaZeriFinali(QString versione)
{
    while (versione.contains('.') && versione.endsWith('0') && !versione.endsWith(".0"))
        versione.chop(1);
    return versione;
}

QStringList Prodotto()
{
    const FileIni ini = IniProgramma();
    const QString sconosciuta = TraduciStringa("Sconosciuta");
    const QString versione = SenzaZeriFinali(ini.LeggiTesto("General", "Versione", sconosciuta));
    QStringList righe{
        TraduciFormato("%s versione %s %s", NomeProdotto, versione, Format("(%s)", NumeroBuild)),
        "  " + TraduciFormato("Versione archivi : %s (%s)", versione, ini.LeggiTesto("General", "Built", sconosciuta)),
        "  " + TraduciFormato("Versione eseguibile : %s (%s)", TestoDecimali(VersioneEseguibile, 1), NumeroBuild)};
    for (const QString& chiave : ini.Chiavi("Dir"))
        righe << TraduciFormato("Directory %s in %s", chiave.toUpper(),
                                ini.LeggiTesto("Dir", chiave, TraduciStringa("NON TROVATA")));
    return righe;
}

QStringList FileDiSupporto()
{
    QStringList righe;
    for (const QString& libreria : ElencaLibrerie(Programma.CartellaProgramma)) {
        righe << NomeDelFile(libreria);
        if (const QFileInfo file(libreria); file.exists())
            righe << "  " + TraduciFormato("trovato in %s", CartellaDelFile(libreria))
                  << "  " + TraduciFormato("data: %s", DataEOra(file.lastModified()));
        else
            righe << "  " + TraduciStringa("non trovato");
    }
    return righe;
}

QString Filetto(const QString& titolo)
{
    return QString(titolo.size(), '-');
}

} // namespace

QStringList RapportoSistema()
{
    const Clessidra clessidra;
    const std::pair<QString, QStringList> sezioni[] = {{TraduciStringa("PROCESSORE"), Processore()},
                                                       {TraduciStringa("SISTEMA OPERATIVO"), SistemaOperativo()},
                                                       {TraduciStringa("MEMORIA"), Memoria()},
                                                       {TraduciStringa("MEMORIE DI MASSA"), MemorieDiMassa()},
                                                       {TraduciStringa("SCHERMO E VISUALIZZAZIONE"), Schermo()},
                                                       {TraduciStringa("GENERALI"), Generali()},
                                                       {TraduciStringa("PRODOTTO"), Prodotto()},
                                                       {TraduciStringa("FILE DI SUPPORTO"), FileDiSupporto()}};
    const QString titolo = TraduciStringa("INFORMAZIONI SULLO STATO DEL SISTEMA E Vexil");
    QStringList righe{Filetto(titolo), titolo, Filetto(titolo)};
    for (const auto& [intestazione, contenuto] : sezioni)
        righe << QString() << intestazione.toUpper() << Filetto(intestazione) << contenuto;
    return righe;
}

void MostraInfoSistema()
{
    MostraFinestraTesto(Frase("Informazioni sul sistema"), RapportoSistema(),
                        {.Massimizzata = true, .NomeFile = "SYSTEM_INFO"});
}

Esito ScriviInfoSistema(const QString& file)
{
    return ScriviRigheFedeli(file, RapportoSistema());
}

} // namespace korvine
