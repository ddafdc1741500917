/*
 * Keeps each named DXF configuration as one text entry of an INI section: the name, then one
 * integer per option, joined by the separator. A single walk over the options serves both the
 * reader and the writer, so their field order cannot drift apart. "Num" holds the last index
 * rather than a count, and "UltimaConf" the index registered last. No state stays in memory here,
 * since each call opens the INI anew.
 */
#include "cad/drawingfiles/Compatibilita.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr const char* Sezione = "COMPATIBILITA";
constexpr QChar Separatore = u'§';

QString Chiave(int indice)
{
    return "C" + QString::number(indice);
}

QStringList Campi(const FileIni& ini, int indice)
{
    // A missing entry reads as its default name alone, "COMP2" for index 2, and split gives at
    // least one field, so taking the first is valid.
    return ini.LeggiTesto(Sezione, Chiave(indice), "COMP" + QString::number(indice)).split(Separatore);
}

/// Calls `visita(opzione, ultimoValore)` in the order of the stored fields.
void PerOgniOpzione(auto& formato, auto visita)
{
    // The position in this list is the field number in entries already stored: Layer is field 1,
    // Attributi field 14. Moving or inserting a line would load old values into the wrong options,
    // while one added at the end is merely absent from old entries.
    visita(formato.Layer, FormatoLayer::Normalizzato);
    visita(formato.Fonti, true);
    visita(formato.Tipolinea, FormatoTipoLinea::Nessuno);
    visita(formato.Punti, FormatoPunto::Nessuno);
    visita(formato.Tratteggi, FormatoTratteggio::Esploso);
    visita(formato.Area, FormatoArea::Linea);
    visita(formato.Colori, FormatoColori::Completo);
    visita(formato.PolilineaTipo, FormatoPolilinea::Linea);
    visita(formato.PolilineaChiusa, FormatoChiusura::Automatico);
    visita(formato.AcadVer, static_cast<int>(VersioniDXF.size()));
    visita(formato.Faccia3D, FormatoFaccia::Linea);
    visita(formato.Blocchi, true);
    visita(formato.Gestori, true);
    visita(formato.Attributi, FormatoAttributi::Standard);
}

} // namespace

QStringList NomiConfigurazioni()
{
    const FileIni ini = IniCAD();
    // Without "Num" the last index is -1 and the list stays empty; a "Num" of 2 gives three names.
    const int ultima = LeggiNelIntervallo(ini, Sezione, "Num", -1, Interi(-1, Limiti::ConfigurazioneDXF.Massimo));
    QStringList nomi;
    for (int i = 0; i <= ultima; ++i)
        nomi.append(Campi(ini, i).first());
    return nomi;
}

int CercaConfigurazione(const QString& nome, const QStringList& nomi)
{
    const auto trovato = std::ranges::find_if(nomi, [cercato = TagliaSpazi(nome)](const QString& altro) {
        return altro.compare(cercato, Qt::CaseInsensitive) == 0;
    });
    return trovato == nomi.end() ? -1 : static_cast<int>(trovato - nomi.begin());
}

int UltimaConfigurazione()
{
    return LeggiNelIntervallo(IniCAD(), Sezione, "UltimaConf", 0, Limiti::ConfigurazioneDXF);
}

FormatoDXF LeggiConfigurazione(int indice)
{
    const QStringList campi = Campi(IniCAD(), indice);
    FormatoDXF formato{.Fonti = false};
    int campo = 0;
    PerOgniOpzione(formato, [&]<class T>(T& opzione, T ultimo) {
        // Field 0 is the name, hence the increment before reading. Past the end, value() gives an
        // empty string instead of failing, so a short entry is accepted.
        const std::optional<int> valore = LeggiIntero(campi.value(++campo));
        if (valore && *valore >= 0 && *valore <= static_cast<int>(ultimo))
            opzione = static_cast<T>(*valore);
    });
    return formato;
}

Risultato<int> RegistraConfigurazione(const QString& nome, const FormatoDXF& formato)
{
    // The stored entry does not quote, so a name with its separator would come back as another name.
    if (nome.contains(Separatore))
        return Errore("Nome con carattere \"§\" non ammesso");
    QStringList campi{TagliaSpazi(nome)};
    PerOgniOpzione(formato, [&](auto opzione, auto) { campi.append(QString::number(static_cast<int>(opzione))); });

    const QStringList nomi = NomiConfigurazioni();
    const int esistente = CercaConfigurazione(campi.first(), nomi);
    // Names are listed by index from 0, so the size of the list is the first free index: with
    // three names the new one gets 3, which also becomes "Num".
    const int indice = esistente >= 0 ? esistente : static_cast<int>(nomi.size());
    FileIni ini = IniCAD();
    const Esito esito = ini.Raggruppa([&] {
        if (esistente < 0)
            ini.ScriviIntero(Sezione, "Num", indice);
        ini.ScriviTesto(Sezione, Chiave(indice), campi.join(Separatore));
        ini.ScriviIntero(Sezione, "UltimaConf", indice);
    });
    if (!esito)
        return Errore(esito.Motivo());
    return indice;
}

bool OpzioniSalvataggioNascoste()
{
    return OpzioneNascosta(IniCAD(), "SaveDxfOptHide");
}

} // namespace korvine
