#include "installer/ImpostazioniIniziali.h"

#include "platform/Conversioni.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine::kitbara {
namespace {

void ScriviSeManca(FileIni& ini, const QString& sezione, const QString& chiave, const QString& valore)
{
    if (!valore.isEmpty() && ini.LeggiTesto(sezione, chiave).isEmpty())
        ini.ScriviTesto(sezione, chiave, valore);
}

/// Brings the CAD links of the medium's settings that the user's do not have.
void CompletaAggancio(FileIni& ini, const FileIni& modello)
{
    for (const char* famiglia : {"_ACAD", "_ACLT"}) {
        for (int anno = 2004; anno <= 2025; ++anno) {
            const QString chiave = famiglia + QString::number(anno);
            ScriviSeManca(ini, "AGGANCIO", chiave, modello.LeggiTesto("AGGANCIO", chiave));
        }
    }
}

/// Three save configurations of older versions have their second option off; if one has, all three get it on.
void CorreggiCompatibilita(FileIni& ini)
{
    std::map<QString, QStringList> configurazioni;
    for (const char* chiave : {"C2", "C3", "C5"}) {
        const QStringList campi = ini.LeggiTesto("Compatibilita", chiave).split(u'§');
        if (campi.front().startsWith("AUTOC", Qt::CaseInsensitive) && !campi.value(2).isEmpty())
            configurazioni[chiave] = campi;
    }
    if (std::ranges::none_of(configurazioni, [](const auto& voce) { return voce.second[2].startsWith('0'); }))
        return;
    for (auto& [chiave, campi] : configurazioni) {
        campi[2][0] = '1';
        ini.ScriviTesto("Compatibilita", chiave, campi.join(u'§'));
    }
}

} // namespace

Esito ScriviIniProgramma(const Destinazione& destinazione, const QString& built)
{
    FileIni ini(destinazione.PercorsoProgramma + '/' + Prodotto::FileIni);
    return ini.Raggruppa([&] {
        ini.ScriviTesto("General", "Licenza", Prodotto::Lettera);
        ini.ScriviTesto("General", "Abilitazione", QChar(Prodotto::Abilitazioni[0]));
        ini.ScriviTesto("General", "Versione", TestoDecimali(Prodotto::Versione, 2));
        ini.ScriviTesto("General", "Built", built);
        if (!destinazione.ModoAggiorna)
            ini.ScriviTesto("Dir", "DirLavori", BarraFinale(destinazione.PercorsoDati));
    });
}

Esito CompletaIniCAD(const Destinazione& destinazione, const ListaCopia& lista, Lingua lingua)
{
    FileIni ini(destinazione.PercorsoProgramma + "/CAD.INI");
    return ini.Raggruppa([&] {
        ini.ScriviIntero("INTERNAZIONALE", "Lingua", static_cast<int>(lingua));
        for (const FileDaCopiare& file : lista.File)
            if (UgualiSenzaCaso(NomeDelFile(file.Origine), "CAD.INI"))
                CompletaAggancio(ini, FileIni(file.Origine));
        CorreggiCompatibilita(ini);
        ScriviSeManca(ini, "Tipolinea", "Nome", "Linee.lin");
        ScriviSeManca(ini, "Tratteggio", "Nome", "Tratti.pat");
        ScriviSeManca(ini, "Fonte", "Nome", "Txt.fnt");
    });
}

} // namespace korvine::kitbara
