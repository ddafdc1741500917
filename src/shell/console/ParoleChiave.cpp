#include "shell/console/ParoleChiave.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"
#include "shell/about/InfoSistema.h"

namespace korvine {

namespace {

struct ParolaChiave {
    const char* Nome;
    /// Changes the setting if the line gives a value, and answers what it now is.
    QString (*Imposta)(const char* chiave, const QString& riga);
    const char* Chiave;
};

QString OnOff(bool attivo)
{
    return attivo ? "ON" : "OFF";
}

/// The number after the keyword, if anything follows it.
std::optional<int> Argomento(const QString& riga)
{
    const QString campo = CampoStringa(riga.simplified(), 2, " ");
    return campo.isEmpty() ? std::nullopt : LeggiIntero(campo);
}

QString NascondiOpzione(const char* chiave, const QString& riga)
{
    FileIni ini = IniCAD();
    const bool nascosta = riga.contains('1') || (!riga.contains('0') && OpzioneNascosta(ini, chiave));
    ini.ScriviBooleano("COMPATIBILITA", chiave, nascosta);
    return OnOff(nascosta);
}

QString ImpostaFiltro(const char* chiave, const QString& riga)
{
    FileIni ini = IniProgramma();
    // A number that the import could not use leaves the one in force.
    const int attuale = LeggiNelIntervallo(ini, "IMPORT", chiave, 10, Limiti::PassoTracciaGuida);
    const std::optional<int> scelto = Argomento(riga);
    const int filtro = scelto && Limiti::PassoTracciaGuida.Ammette(*scelto) ? *scelto : attuale;
    ini.ScriviIntero("IMPORT", chiave, filtro);
    return QString::number(filtro);
}

QString ImpostaOpzioneVgp(const char* chiave, const QString& riga)
{
    FileIni ini = IniProgramma();
    const bool attiva = Argomento(riga).value_or(ini.LeggiBooleano("IMPORTVGP", chiave)) == 1;
    ini.ScriviBooleano("IMPORTVGP", chiave, attiva);
    return attiva ? "1" : "0";
}

void ImpostaSelezioneTrasparente(const QString& valore)
{
    bool& attiva = Impostazioni.SelezioneTrasparente;
    if (valore == "0" || valore == "1")
        attiva = valore == "1";
    IniCAD().ScriviBooleano("VARIE", "TraspSel", attiva);
    ScriviMessaggio(TraduciFormato("SELCOLORENABLE status: %s", OnOff(attiva)));
}

constexpr ParolaChiave Interruttori[] = {
    {"SAVEDXFOPTHIDE", NascondiOpzione, "SaveDxfOptHide"},   {"PROTOTYPEHIDE", NascondiOpzione, "PrototypeHide"},
    {"CHECKENTOPTHIDE", NascondiOpzione, "CheckEntOptHide"}, {"PTFILTER", ImpostaFiltro, "PTrackFilter"},
    {"VGP_RECOMPUTE", ImpostaOpzioneVgp, "CoordRecomp"},     {"VGP_LOCAL", ImpostaOpzioneVgp, "ImportaLocali"},
};

} // namespace

bool EseguiParolaChiave(const QString& riga)
{
    const QString testo = ConvertiMaiuscolo(TagliaSpazi(riga));
    if (const QString parola = "SELCOLORENABLE"; testo.startsWith(parola)) {
        ImpostaSelezioneTrasparente(testo.mid(parola.size() + 1, 1));
        return true;
    }
    if (const QString parola = "INFOSYS"; testo.contains(parola)) {
        MostraInfoSistema();
        ScriviMessaggio(parola);
        return true;
    }
    for (const ParolaChiave& parola : Interruttori) {
        if (testo.contains(parola.Nome)) {
            ScriviMessaggio(TraduciFormato("%s SET TO %s", parola.Nome, parola.Imposta(parola.Chiave, testo)));
            return true;
        }
    }
    return false;
}

} // namespace korvine
