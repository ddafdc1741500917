/*
 * Settles the code page of a table's text in three tries, each used only when the one before gives
 * nothing: the name in the .cpg file, the driver byte looked up in a fixed table, and the default
 * page. CodificaDbf therefore ends with a page even when the file and the byte say nothing.
 */
#include "farm/prescription/shape/CodificaDbf.h"

#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

#include <QHash>

namespace korvine {

std::optional<int> PaginaDelDriver(quint8 driver)
{
    // The drivers of dBASE, FoxPro and the GIS programs that write shapefiles.
    static const QHash<quint8, int> pagine{
        {0x01, 437},   {0x02, 850},   {0x03, 1252}, {0x04, 10000}, {0x08, 865},  {0x09, 437},  {0x0A, 850},
        {0x0B, 437},   {0x0D, 437},   {0x0E, 850},  {0x0F, 437},   {0x10, 850},  {0x11, 437},  {0x12, 850},
        {0x13, 932},   {0x14, 850},   {0x15, 437},  {0x16, 850},   {0x17, 865},  {0x18, 437},  {0x19, 437},
        {0x1A, 850},   {0x1B, 437},   {0x1C, 863},  {0x1D, 850},   {0x1F, 852},  {0x22, 852},  {0x23, 852},
        {0x24, 860},   {0x25, 850},   {0x26, 866},  {0x37, 850},   {0x40, 852},  {0x4D, 936},  {0x4E, 949},
        {0x4F, 950},   {0x50, 874},   {0x57, 1252}, {0x58, 1252},  {0x59, 1252}, {0x64, 852},  {0x65, 866},
        {0x66, 865},   {0x67, 861},   {0x6A, 737},  {0x6B, 857},   {0x6C, 863},  {0x78, 950},  {0x79, 949},
        {0x7A, 936},   {0x7B, 932},   {0x7C, 874},  {0x86, 737},   {0x87, 852},  {0x88, 857},  {0x96, 10007},
        {0x97, 10029}, {0x98, 10006}, {0xC8, 1250}, {0xC9, 1251},  {0xCA, 1254}, {0xCB, 1253}, {0xCC, 1257}};
    // 0xC9 gives 1251; 0x00 is not a key and gives nothing.
    const auto trovata = pagine.constFind(driver);
    return trovata == pagine.cend() ? std::nullopt : std::optional(*trovata);
}

PaginaCodici CodificaDbf(const QString& fileDbf, quint8 driver)
{
    // A file of 100 bytes or more is not taken for a page name and is passed over, like one that
    // cannot be read or names an unknown page.
    if (const QString cpg = CambiaEstensione(fileDbf, ".cpg"); EsisteFile(cpg))
        if (const auto testo = LeggiFile(cpg); testo && testo->size() < 100)
            if (const auto pagina = PaginaCodici::DaNome(DecodificaTesto(*testo)))
                return *pagina;
    const std::optional<int> numero = PaginaDelDriver(driver);
    // A number for which PaginaCodici has no page also ends in the default.
    const std::optional<PaginaCodici> pagina = numero ? PaginaCodici::DaNumero(*numero) : std::nullopt;
    return pagina.value_or(PaginaCodici());
}

} // namespace korvine
