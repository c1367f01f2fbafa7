#include "block_section.h"

#include "extended.h"
#include "parse_number.h"
#include "report_line.h"
#include "round_decimals.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

namespace {

// Every quantity is stored as a double where it is defined; each formula
// runs in extended precision from left to right.
struct Masonry {
    double T = 0;    // wall thickness, blocks
    double j = 0;    // joint, m
    double L = 0;    // block length, m
    double W = 0;    // block width, m
    double H = 0;    // block height, m
    double q = 0;    // weight of one block, kg
    double p = 0;    // price of one block
    double A1 = 0;   // block face area, m2
    double A2 = 0;   // joint strips along the face, m2
    double Vm = 0;   // mortar per block, m3
    double N = 0;    // number of blocks
    double Wb = 0;   // weight of the blocks, kg
    double Cb = 0;   // price of the blocks
    double Vmt = 0;  // mortar volume, m3
    double Wm = 0;   // mortar weight, kg
    double Wt = 0;   // total weight, kg
    double Tmm = 0;  // wall thickness, mm
    double Vb = 0;   // volume of the blocks, m3
    double Npm3 = 0; // blocks in 1 m3
    double Wpm3 = 0; // weight of 1 m3 of blocks, kg
    double R = 0;    // number of courses
    double Hopt = 0; // wall height, mm
    double Load = 0; // load on the foundation, kg/cm2
    double Mesh = 0; // length of masonry mesh, m
};

constexpr double kMillimetre = 0.001;
constexpr double kMortarDensity = 1900; // kg per m3

double Millimetres(const std::string& text) { return (Ext(ParseNumber(text)) * kMillimetre).Store(); }

Masonry Compute(const CalcInputs& in, const Envelope& envelope, double netWallArea)
{
    Masonry m;
    m.T = ParseNumber(in.wallThickness);
    m.j = Millimetres(in.jointThickness);
    m.L = Millimetres(in.blockLength);
    m.W = Millimetres(in.blockWidth);
    m.H = Millimetres(in.blockHeight);
    m.q = ParseNumber(in.blockWeight);
    m.p = ParseNumber(in.blockPrice);

    // The wall has 2T leaves and 2T - 1 joints between them.
    const auto twoT = [&] { return Ext(m.T) * 2; };
    m.A1 = (Ext(m.L) * m.H).Store();
    m.A2 = (Ext(m.L) * m.j + Ext(m.H) * m.j).Store();
    m.Vm = ((Ext(m.L) * m.j * m.W + Ext(m.H) * m.j * m.W) + ((twoT() - 1) / twoT()) * (Ext(m.L) * m.j * m.H)).Store();
    m.N = RoundDecimals((Ext(netWallArea) / (Ext(m.A1) + m.A2)) * twoT(), 0).Store();
    m.Wb = (Ext(m.q) * m.N).Store();
    m.Cb = (Ext(m.p) * m.N).Store();
    m.Vmt = (Ext(m.Vm) * m.N).Store();
    m.Wm = (Ext(kMortarDensity) * m.Vmt).Store();
    m.Wt = (Ext(m.Wb) + m.Wm).Store();
    m.Tmm = ((twoT() - 1) * m.j * 1000 + Ext(m.T) * m.W * 2 * 1000).Store();
    m.Vb = (Ext(m.L) * m.W * m.H * m.N).Store();
    m.Npm3 = RoundDecimals(Ext(1.0) / (Ext(m.L) * m.W * m.H), 0).Store();
    m.Wpm3 = (Ext(m.Npm3) * m.q).Store();
    m.R = (Ext(envelope.cornerHeight) / (Ext(m.H) + m.j)).Store();
    m.Hopt = ((Ext(m.H) * 1000 + Ext(m.j) * 1000) * m.R).Store();

    // Every s-th course gets a strip of mesh.
    const double s = static_cast<double>(in.meshIndex + 1);
    // With a typed total area there is no perimeter to bear the load.
    if (!envelope.totalMode) {
        m.Load = (Ext(m.Wt) / (Ext(m.Tmm) * envelope.perimeter * 10)).Store();
        m.Mesh = (Ext(envelope.perimeter) * m.R / s).Store();
    }
    return m;
}

struct LineSpec {
    const char* label; // nullptr for an empty line
    double Masonry::*value;
    Rounding rounding;
    const char* unit;
    bool quoted; // a sum a seller quotes from the report
};

// Lines 2 to 22; line 1, the block size, joins three numbers.
const LineSpec kLines[] = {
    {"Толщина стен: ", &Masonry::T, kUnrounded, " бл.", false},
    {"Толщина раствора в кладке: ", &Masonry::j, kUnrounded, " м", false},
    {nullptr, nullptr, kUnrounded, nullptr, false},
    {"Общее количество блоков: ", &Masonry::N, kWhole, " шт", true},
    {"Общий вес блоков: ", &Masonry::Wb, kThousandths, " кг", false},
    {"Общий объем блоков: ", &Masonry::Vb, kThousandths, " м3", false},
    {"Количество блоков в 1 м3: ", &Masonry::Npm3, kWhole, " шт", false},
    {"Вес 1 м3 блоков: ", &Masonry::Wpm3, kThousandths, " кг", false},
    {"Общая цена блоков: ", &Masonry::Cb, kHundredths, " р", true},
    {nullptr, nullptr, kUnrounded, nullptr, false},
    {"Общее количество раствора: ", &Masonry::Vmt, kThousandths, " м3", true},
    {"Общий вес раствора: ", &Masonry::Wm, kThousandths, " кг", false},
    {nullptr, nullptr, kUnrounded, nullptr, false},
    {"Общий вес: ", &Masonry::Wt, kThousandths, " кг", true},
    {nullptr, nullptr, kUnrounded, nullptr, false},
    {"Толщина стены: ", &Masonry::Tmm, kHundredths, " мм", false},
    {"Количество рядов с учетом швов: ", &Masonry::R, kWhole, " шт", false},
    {"Количество кладочной сетки: ", &Masonry::Mesh, kHundredths, " м", false},
    {"Оптимальная высота стен: ", &Masonry::Hopt, kWhole, " мм", false},
    {"Нагрузка на фундамент от стен: ", &Masonry::Load, kThousandths, " кг/см2", false},
    {nullptr, nullptr, kUnrounded, nullptr, false},
};

} // namespace

bool IsQuotedSum(std::string_view line)
{
    for (const LineSpec& entry : kLines) {
        if (entry.quoted && line.starts_with(entry.label))
            return true;
    }
    return false;
}

namespace {

void WriteMasonry(const Masonry& m, std::vector<std::string>& report)
{
    // The sizes are joined by the Cyrillic letter "х".
    report.push_back("Размер блока: " + NumberText(m.L, kUnrounded) + "х" + NumberText(m.W, kUnrounded) + "х" +
                     NumberText(m.H, kUnrounded) + " м");
    for (const LineSpec& line : kLines) {
        if (line.label == nullptr)
            BlankLine(report);
        else
            ReportLine(report, line.label, m.*line.value, line.rounding, line.unit);
    }
}

} // namespace

void BlockSection(const CalcInputs& inputs, const Envelope& envelope, double netWallArea,
                  std::vector<std::string>& report)
{
    WriteMasonry(Compute(inputs, envelope, netWallArea), report);
}

TESSARIN_BACKEND_END
} // namespace tessarin
