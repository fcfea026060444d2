/*
 * Finds web pages where users can read about a pattern kind. One static table gives each kind an
 * English article title, an optional page name in the mathematics encyclopedia and titles in other
 * languages. encyclopediaURL picks a title by language, falls back to English and lets articleURL
 * encode it; mathEncyclopediaURL puts the page name into an address as it is, or returns nothing
 * when there is none. Both only build strings: nothing is fetched, and whether a page exists is
 * not checked.
 */
#include "Penloom/patterns/catalog/PatternLinks.h"

#include <fmt/core.h>

#include <map>

namespace penloom {
namespace {

/// Where to read about a kind. Titles are written as in the article's address, before percent-encoding.
struct Articles {
    // Must be filled in for every kind, because it is the fallback for each language without a
    // title of its own. The views in this record refer to string literals, which live as long as
    // the program, so they never dangle.
    std::string_view englishTitle;
    std::string_view mathPageName;  ///< Empty when the mathematics encyclopedia has no page.
    // Keys are bare language codes such as "pt", without a region. They also become the host part
    // of the address, so a key must be the encyclopedia's own code for that language. There is no
    // "en" key; English goes through the fallback.
    std::map<std::string_view, std::string_view> titlesByLanguage;
};

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. Every kind needs a row, since at() throws std::out_of_range for a missing one. Where a
// pattern has no article of its own, the row names a related subject: wavyLines, for instance,
// leads to the article on Perlin noise. An empty language map, as for halton, means the English
// article for everyone.
const Articles& articles(PatternKind kind) {
    using enum PatternKind;
    // clang-format off
    static const std::map<PatternKind, Articles> table = {
        {trochoid, {"Hypotrochoid", "Hypotrochoid", {
            {"nl", "Hypotrochoïde"}, {"de", "Hypotrochoide"}, {"fr", "Hypotrochoïde"}, {"es", "Hipotrocoide"},
            {"it", "Ipotrocoide"}, {"ja", "トロコイド"}, {"pt", "Hipotrocoide"}, {"zh", "内旋轮线"}}}},
        {cycloid, {"Hypocycloid", "Hypocycloid", {
            {"de", "Hypozykloide"}, {"fr", "Hypocycloïde"}, {"es", "Hipocicloide"}, {"it", "Ipocicloide"},
            {"ja", "ハイポサイクロイド"}, {"ko", "하이포사이클로이드"}, {"pt", "Hipocicloide"}, {"zh", "内摆线"}}}},
        {roseCurve, {"Rose_(mathematics)", "RoseCurve", {
            {"de", "Rosette_(Kurve)"}, {"fr", "Rosace_(mathématiques)"}, {"es", "Rosa_polar"},
            {"it", "Rodonea"}, {"ja", "バラ曲線"}, {"ko", "장미_곡선"}, {"pt", "Rosa_polar"}, {"zh", "玫瑰线"}}}},
        {harmonograph, {"Harmonograph", "Harmonograph", {
            {"nl", "Harmonograaf"}, {"de", "Harmonograph"}, {"es", "Armonógrafo"}, {"it", "Armonografo"},
            {"ja", "ハーモノグラフ"}, {"pt", "Harmonógrafo"}}}},
        {epicycles, {"Deferent_and_epicycle", "Epicycloid", {
            {"nl", "Epicykel"}, {"de", "Epizykeltheorie"}, {"fr", "Épicycle"}, {"es", "Epiciclo"},
            {"it", "Epiciclo_e_deferente"}, {"ja", "従円と周転円"}, {"pt", "Epiciclo"}, {"zh", "均轮和本轮"}}}},
        {spiral, {"Spiral", "Spiral", {
            {"nl", "Spiraal"}, {"de", "Spirale"}, {"fr", "Spirale"}, {"es", "Espiral"}, {"it", "Spirale"},
            {"ja", "渦巻"}, {"ko", "와선"}, {"pt", "Espiral"}, {"zh", "螺线"}}}},
        {vortex, {"Logarithmic_spiral", "LogarithmicSpiral", {
            {"nl", "Logaritmische_spiraal"}, {"de", "Logarithmische_Spirale"},
            {"fr", "Spirale_logarithmique"}, {"es", "Espiral_logarítmica"}, {"it", "Spirale_logaritmica"},
            {"ja", "対数螺旋"}, {"ko", "로그_나선"}, {"pt", "Espiral_logarítmica"}, {"zh", "等角螺线"}}}},
        {knots, {"Torus_knot", "TorusKnot", {
            {"nl", "Torusknoop"}, {"de", "Torusknoten"}, {"it", "Nodo_torico"}, {"ja", "トーラス結び目"},
            {"ko", "원환면_연환"}, {"pt", "Nó_toral"}, {"zh", "环面纽结"}}}},
        {modularMultiplication, {"Modular_arithmetic", "ModularArithmetic", {
            {"nl", "Modulair_rekenen"}, {"de", "Kongruenz_(Zahlentheorie)"}, {"fr", "Arithmétique_modulaire"},
            {"es", "Aritmética_modular"}, {"it", "Aritmetica_modulare"}, {"ja", "合同算術"}, {"ko", "모듈러_산술"},
            {"pt", "Aritmética_modular"}, {"zh", "模算數"}}}},
        {recaman, {"Recamán's_sequence", "RecamansSequence", {
            {"nl", "Rij_van_Recamán"}, {"fr", "Suite_de_Recamán"}}}},
        {sona, {"Lusona", "", {}}},
        {curveStitching, {"String_art", "", {}}},
        {spirolateral, {"Turtle_graphics", "", {}}},
        {superformula, {"Superformula", "Superformula", {
            {"de", "Superformel"}, {"es", "Superfórmula"}, {"it", "Superformula"}, {"pt", "Superfórmula"}}}},
        {superellipse, {"Superellipse", "Superellipse", {
            {"nl", "Superellips"}, {"de", "Lamésche_Kurve"}, {"fr", "Courbe_de_Lamé"}, {"es", "Superelipse"},
            {"it", "Superellisse"}, {"ja", "スーパー楕円"}, {"ko", "초타원"}, {"pt", "Superelipse"}, {"zh", "超橢圓"}}}},
        {constantWidth, {"Curve_of_constant_width", "CurveofConstantWidth", {
            {"de", "Gleichdick"}, {"fr", "Courbe_de_largeur_constante"}, {"es", "Curva_de_ancho_constante"},
            {"it", "Curva_ad_ampiezza_costante"}, {"ja", "定幅図形"}, {"ko", "정폭도형"},
            {"pt", "Curva_de_largura_constante"}, {"zh", "定宽曲线"}}}},
        {sacredGeometry, {"Flower_of_Life_(geometry)", "FlowerofLife", {
            {"it", "Fiore_della_vita"}}}},
        {polygonMandala, {"Mandala", "RegularPolygon", {
            {"nl", "Mandala"}, {"de", "Mandala"}, {"fr", "Mandala"}, {"es", "Mandala"}, {"it", "Mandala"},
            {"ja", "曼荼羅"}, {"ko", "만다라"}, {"pt", "Mandala"}, {"zh", "曼荼羅"}}}},
        {wireframe, {"Wire-frame_model", "", {
            {"nl", "Draadmodel"}, {"de", "Drahtgittermodell"}, {"fr", "Fil_de_fer_(3D)"}, {"es", "Wireframe"},
            {"it", "Wireframe"}, {"ja", "ワイヤーフレーム"}, {"ko", "와이어_프레임_모델"}, {"zh", "線框模型"}}}},
        {phyllotaxis, {"Phyllotaxis", "Phyllotaxis", {
            {"nl", "Bladstand"}, {"de", "Phyllotaxis"}, {"fr", "Phyllotaxie"}, {"es", "Filotaxis"},
            {"it", "Fillotassi"}, {"ja", "葉序"}, {"ko", "잎차례"}, {"pt", "Filotaxia"}, {"zh", "叶序"}}}},
        {halton, {"Halton_sequence", "HaltonSequence", {}}},
        {sparkle, {"Astroid", "Astroid", {
            {"nl", "Astroïde"}, {"de", "Astroide"}, {"fr", "Astroïde"}, {"es", "Astroide"},
            {"it", "Astroide"}, {"ja", "アステロイド_(曲線)"}, {"ko", "아스트로이드"}, {"pt", "Astroide"}, {"zh", "星形线"}}}},
        {guilloche, {"Guilloché", "GuillochePattern", {
            {"nl", "Guilloche"}, {"de", "Guilloche"}, {"fr", "Guillochis"}, {"es", "Guilloché"},
            {"it", "Guilloché"}, {"zh", "扭索纹"}}}},
        {moire, {"Moiré_pattern", "MoirePattern", {
            {"nl", "Moiré"}, {"de", "Moiré-Effekt"}, {"fr", "Moiré_(physique)"}, {"es", "Patrón_de_muaré"},
            {"it", "Effetto_moiré"}, {"ja", "モアレ"}, {"ko", "무아레"}, {"pt", "Padrão_moiré"}, {"zh", "莫列波紋"}}}},
        {ridgeline, {"Ridgeline_plot", "RidgePlot", {
            {"fr", "Graphique_en_lignes_de_crête"}}}},
        {wavyLines, {"Perlin_noise", "PerlinNoise", {
            {"de", "Perlin-Noise"}, {"fr", "Bruit_de_Perlin"}, {"es", "Ruido_Perlin"},
            {"it", "Rumore_di_Perlin"}, {"ja", "パーリンノイズ"}, {"ko", "펄린_노이즈"}, {"zh", "Perlin噪声"}}}},
        {multiTwisted, {"Spirograph", "Spirograph", {
            {"nl", "Spirograaf"}, {"de", "Spirograph_(Spielzeug)"}, {"fr", "Spirographe"},
            {"es", "Espirógrafo"}, {"it", "Spirograph"}, {"ja", "スピログラフ"}, {"pt", "Espirógrafo"},
            {"zh", "萬花尺"}}}},
        {truchet, {"Truchet_tiles", "TruchetTiling", {
            {"de", "Truchet-Kacheln"}, {"fr", "Pavage_de_Truchet"}}}},
        {hitomezashi, {"Sashiko", "", {}}},
        {lSystem, {"L-system", "LindenmayerSystem", {
            {"de", "Lindenmayer-System"}, {"fr", "L-Système"}, {"es", "Sistema-L"},
            {"it", "Sistema_di_Lindenmayer"}, {"ja", "L-system"}, {"ko", "L-시스템"},
            {"pt", "Sistema_de_Lindenmayer"}, {"zh", "L系統"}}}},
        {cellularField, {"Voronoi_diagram", "VoronoiDiagram", {
            {"nl", "Voronoi-diagram"}, {"de", "Voronoi-Diagramm"}, {"fr", "Diagramme_de_Voronoï"},
            {"es", "Polígonos_de_Thiessen"}, {"it", "Diagramma_di_Voronoi"}, {"ja", "ボロノイ図"},
            {"ko", "보로노이_다이어그램"}, {"pt", "Diagrama_de_Voronoy"}, {"zh", "沃罗诺伊图"}}}},
        {geometricPacking, {"Circle_packing", "CirclePacking", {
            {"de", "Kreispackung"}, {"fr", "Empilement_de_cercles"}, {"es", "Empaquetamiento_de_círculos"},
            {"ko", "원_채우기"}, {"pt", "Empacotamento_de_círculos"}}}},
        {warpedGrid, {"Displacement_mapping", "PerlinNoise", {
            {"de", "Displacement_Mapping"}, {"fr", "Displacement_mapping"},
            {"es", "Mapeado_por_desplazamiento"}, {"it", "Displacement_mapping"}, {"ko", "변위_매핑"},
            {"zh", "位移貼圖"}}}},
        {maze, {"Maze_generation_algorithm", "Maze", {
            {"fr", "Modélisation_mathématique_d'un_labyrinthe"},
            {"it", "Algoritmi_per_la_generazione_di_un_labirinto"}}}},
        {tessellation, {"Tessellation", "Tessellation", {
            {"nl", "Betegeling"}, {"de", "Parkettierung"}, {"fr", "Pavage_du_plan"}, {"es", "Teselado"},
            {"it", "Tassellatura"}, {"ja", "平面充填"}, {"ko", "테셀레이션"}, {"pt", "Tesselação"}, {"zh", "密鋪"}}}},
        {hyperbolicTiling, {"Uniform_tilings_in_hyperbolic_plane", "", {}}},
        {disorderedGrid, {"Georg_Nees", "", {
            {"de", "Georg_Nees"}, {"fr", "Georg_Nees"}}}},
        {tileWeave, {"Sol_LeWitt", "", {
            {"nl", "Sol_LeWitt"}, {"de", "Sol_LeWitt"}, {"fr", "Sol_LeWitt"}, {"es", "Sol_LeWitt"},
            {"it", "Sol_LeWitt"}, {"ja", "ソル・ルウィット"}, {"pt", "Sol_LeWitt"}, {"zh", "索爾·勒維特"}}}},
        {doodles, {"Doodle", "", {
            {"nl", "Droedel"}, {"de", "Kritzelei"}, {"fr", "Gribouillage"}, {"es", "Garabato"},
            {"it", "Scarabocchio"}, {"ja", "落書き"}, {"pt", "Doodle"}, {"zh", "塗鴉"}}}},
        {fieldGrid, {"Halftone", "PerlinNoise", {
            {"nl", "Halftoon"}, {"de", "Druckraster"}, {"fr", "Trame_(imprimerie)"},
            {"es", "Semitono_(impresión)"}, {"it", "Mezzatinta"}, {"ja", "網点"}, {"ko", "망점"},
            {"pt", "Meio-tom"}, {"zh", "半色調"}}}},
        {subdivision, {"Binary_space_partitioning", "", {
            {"de", "Binary_Space_Partitioning"}, {"fr", "Partition_binaire_de_l'espace"},
            {"es", "Partición_binaria_del_espacio"}, {"it", "Partizione_binaria_dello_spazio"},
            {"ja", "バイナリ空間分割"}, {"ko", "이진_공간_분할법"}, {"pt", "Particionamento_binário_de_espaço"},
            {"zh", "二叉空间分割"}}}},
        {jigsaw, {"Jigsaw_puzzle", "", {
            {"nl", "Legpuzzel"}, {"de", "Puzzle"}, {"fr", "Puzzle"}, {"es", "Rompecabezas"}, {"it", "Puzzle"},
            {"ja", "ジグソーパズル"}, {"ko", "직소_퍼즐"}, {"pt", "Quebra-cabeça"}, {"zh", "拼圖"}}}},
        {prescription, {"Asemic_writing", "", {
            {"nl", "Asemisch_schrijven"}, {"fr", "Écriture_asémique"}, {"es", "Escritura_asémica"},
            {"it", "Scrittura_asemica"}}}},
        {attractor, {"Attractor", "StrangeAttractor", {
            {"nl", "Attractor"}, {"de", "Attraktor"}, {"fr", "Attracteur"}, {"es", "Atractor"},
            {"it", "Attrattore"}, {"ja", "アトラクター"}, {"ko", "끌개"}, {"pt", "Atrator"}, {"zh", "吸引子"}}}},
        {crackPattern, {"Crack_pattern", "FractalDimension", {}}},
        {flowField, {"Vector_field", "VectorField", {
            {"nl", "Vectorveld"}, {"de", "Vektorfeld"}, {"fr", "Champ_de_vecteurs"},
            {"es", "Campo_vectorial"}, {"it", "Campo_vettoriale"}, {"ja", "ベクトル場"}, {"ko", "벡터장"},
            {"pt", "Campo_vetorial"}, {"zh", "向量場"}}}},
        {contourField, {"Marching_squares", "ContourPlot", {
            {"de", "Marching_Squares"}, {"fr", "Marching_squares"}}}},
        {quasicrystal, {"Quasicrystal", "", {
            {"nl", "Quasikristal"}, {"de", "Quasikristall"}, {"fr", "Quasi-cristal"}, {"es", "Cuasicristal"},
            {"it", "Quasicristallo"}, {"ja", "準結晶"}, {"ko", "준결정"}, {"pt", "Quase-cristal"}, {"zh", "准晶体"}}}},
        {differentialGrowth, {"Pattern_formation", "", {
            {"nl", "Patroonvorming"}, {"de", "Musterbildung"}, {"pt", "Formação_de_padrões"}}}},
        {cityscape, {"Procedural_generation", "", {
            {"nl", "Procedurele_generatie"}, {"de", "Prozedurale_Synthese"}, {"fr", "Génération_procédurale"},
            {"es", "Generación_por_procedimientos"}, {"ja", "手続き型生成"}, {"ko", "절차적_생성"}, {"zh", "程序化生成"}}}},
    };
    // clang-format on
    return table.at(kind);
}

// Builds the address of one article. The title must be UTF-8 with underscores for spaces, as in
// the table. A title is encoded exactly once here, so one that already contains percent codes
// would be wrong input.
std::string articleURL(std::string_view language, std::string_view title) {
    // The language becomes the subdomain, so "de" leads to the German edition.
    std::string url = fmt::format("https://{}.wikipedia.org/wiki/", language);
    // Walks over bytes, not characters. A letter outside ASCII takes two or more bytes in UTF-8
    // and gives one percent code for each, which is the form that addresses require.
    for (const char character : title) {
        // Parentheses stay as they are in the encyclopedia's own addresses.
        const auto byte = static_cast<unsigned char>(character);
        // The cast above matters here: where char is signed, a byte such as 0xC3 would be
        // negative, and the comparison with 0x80 would fail. Spaces, question marks, number signs
        // and percent signs are not escaped, so a title in the table must not contain them.
        const bool isEscaped = byte >= 0x80 || character == '\'';
        // Two uppercase hexadecimal digits per byte: the ó in "Nó_toral" is C3 B3 in UTF-8, so the
        // title becomes "N%C3%B3_toral", and the apostrophe in "l'espace" becomes %27.
        url += isEscaped ? fmt::format("%{:02X}", byte) : std::string(1, character);
    }
    return url;
}

}  // namespace

// Gives a result for every kind in the table, whatever the language code: an unknown or empty code
// leads to the English article. The fallback works per kind, so the same user may get a Korean
// article for spiral and an English one for trochoid, which has no Korean title.
std::string encyclopediaURL(PatternKind kind, std::string_view languageCode) {
    const Articles& entry = articles(kind);
    // Cuts off script and region: "pt-BR" becomes "pt" and "zh-Hans" becomes "zh". Without a
    // hyphen, find returns npos and substr keeps the whole code, so "de" stays "de".
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    // The lookup is exact, with case and separator: "DE" or "pt_BR" finds no title and ends up at
    // the English article.
    const auto title = entry.titlesByLanguage.find(language);
    // The language and title change together. Combining the user's language with the English title
    // would point to a page that may not exist in that edition.
    return title == entry.titlesByLanguage.end() ? articleURL("en", entry.englishTitle)
                                                 : articleURL(language, title->second);
}

// Returns no value when the kind has no page there, as for jigsaw, so callers must check before
// they use the address. Unlike the other link, it takes no language.
std::optional<std::string> mathEncyclopediaURL(PatternKind kind) {
    // Several kinds may share a page: wavyLines, warpedGrid and fieldGrid all name PerlinNoise.
    const std::string_view page = articles(kind).mathPageName;
    if (page.empty())
        return std::nullopt;
    // The page name goes in without encoding, so names in the table must consist of characters
    // that need none. All present ones are plain ASCII letters, such as "TorusKnot".
    return fmt::format("https://mathworld.wolfram.com/{}.html", page);
}

}  // namespace penloom
