/*
 * Reads the user toolbars from TOOLSBAR.INI and writes back where each one stands. The reader
 * tries the sections TOOLSBAR1 to TOOLSBAR99 and keeps those that exist, so gaps in the numbering
 * do no harm. Two limits in the MAIN section shape the result: one hides the bars with higher
 * numbers, the other cuts both button lists and menu entries. Writing touches the position keys
 * alone, under the names that the reader uses, so the two must change together.
 */
#include "shell/toolbars/FileBarre.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "platform/Conversioni.h"
#include "platform/Traduttore.h"

namespace korvine {

namespace {

constexpr int UltimaBarra = 99;

FileIni IniBarre()
{
    return FileIni(Programma.CartellaProgramma + "TOOLSBAR.INI");
}

QString Sezione(int numero)
{
    return "TOOLSBAR" + QString::number(numero);
}

// Bar 3 without stored coordinates floats at 45, 60, from the formula in the header; the docked
// position falls back to 0, 0. The anchor is bounded by the enum's lowest and highest values, -1
// and 4.
PostoBarra LeggiPosto(const FileIni& ini, int numero)
{
    const auto posizione = [&](const char* chiave, int predefinito = 0) {
        return LeggiNelIntervallo(ini, Sezione(numero), chiave, predefinito, Limiti::PosizioneFinestra);
    };
    return {.Visibile = ini.LeggiBooleano(Sezione(numero), "Visible") &&
                        numero <= LeggiNelIntervallo(ini, "MAIN", "NMaxWin", 10, Limiti::NumeroBarre),
            .Ancora = LeggiNelIntervallo(ini, Sezione(numero), "AnchorType", Ancoraggio::Orizzontale,
                                         Interi(int(Ancoraggio::Verticale), int(Ancoraggio::Sotto))),
            .SulloSchermo = {posizione("Left", PostoInizialeBarra(numero).x()),
                             posizione("Top", PostoInizialeBarra(numero).y())},
            .NelBordo = {posizione("ILeft"), posizione("ITop")}};
}

} // namespace

std::map<int, BarraUtente> LeggiBarreUtente()
{
    const FileIni ini = IniBarre();
    const int limite = LeggiNelIntervallo(ini, "MAIN", "NMaxIco", 40, Interi(0)); // of both buttons and menu items
    std::map<int, BarraUtente> barre;
    for (int numero = 1; numero <= UltimaBarra; ++numero) {
        const QString sezione = Sezione(numero);
        if (!ini.EsisteSezione(sezione))
            continue;
        BarraUtente& barra = barre[numero];
        barra.Titolo = TraduciDizionario(ini.LeggiTesto(sezione, "Title", "Barra personalizzata"));
        barra.NelMenu = numero <= limite && !ini.LeggiTesto(sezione, "Title").isEmpty();
        for (const QString& campo : ini.LeggiTesto(sezione, "Buttons").split(',').mid(0, limite))
            barra.Pulsanti.push_back(Comando{ConvertiIntero(campo)});
        barra.Posto = LeggiPosto(ini, numero);
    }
    return barre;
}

void ScriviPostoBarra(int numero, const PostoBarra& posto)
{
    FileIni ini = IniBarre();
    const QString sezione = Sezione(numero);
    // Grouping makes the six values one write, and its result is deliberately dropped.
    static_cast<void>(ini.Raggruppa([&] {
        ini.ScriviBooleano(sezione, "Visible", posto.Visibile);
        ini.ScriviIntero(sezione, "AnchorType", static_cast<int>(posto.Ancora));
        ini.ScriviIntero(sezione, "Left", posto.SulloSchermo.x());
        ini.ScriviIntero(sezione, "Top", posto.SulloSchermo.y());
        ini.ScriviIntero(sezione, "ILeft", posto.NelBordo.x());
        ini.ScriviIntero(sezione, "ITop", posto.NelBordo.y());
    }));
}

} // namespace korvine
