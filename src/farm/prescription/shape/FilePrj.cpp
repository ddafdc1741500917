#include "farm/prescription/shape/FilePrj.h"

#include "platform/Format.h"

namespace korvine {

QByteArray PrjUTM(const FusoUTM& fuso)
{
    const int meridiano = (fuso.Zona - 31) * 6 + 3;
    return Format(R"(PROJCS["WGS_1984_UTM_Zone_%d%s",GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",)"
                  R"(SPHEROID["WGS_1984",6378137.0,298.257223563]],PRIMEM["Greenwich",0.0],)"
                  R"(UNIT["Degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],)"
                  R"(PARAMETER["False_Easting",500000.0],PARAMETER["False_Northing",%s],)"
                  R"(PARAMETER["Central_Meridian",%d.0],PARAMETER["Scale_Factor",0.9996],)"
                  R"(PARAMETER["Latitude_Of_Origin",0.0],UNIT["Meter",1.0]])",
                  fuso.Zona, fuso.Sud ? "S" : "N", fuso.Sud ? "10000000.0" : "0.0", meridiano)
        .toLatin1();
}

} // namespace korvine
