// The full data sheet of a vertical pump line: one A4 page per line with the header, the
// operating data, the construction data of the line's VERTICAIS row and catalogue size, and the
// list of the line's scope items in three columns of eight lines.
#include "documents/FolhaAcessorios.h"
#include "documents/FolhasDados.h"
#include "documents/TiposEscopo.h"
#include "documents/ValoresLinha.h"
#include "hydraulics/AlturaEntregue.h"
#include "proposals/Fornecimento.h"
#include "units/Unidades.h"

#include <QSet>

#include <algorithm>

namespace vortiga::documentos {

namespace {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::fonte;
using relatorio::TipoItem;

using folhasVB::kLegenda;
using folhasVB::kValor;
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// The list lines: qrlAce01..08 in the first column, 09..16 in the second, 17..24 in the third.
const QStringList& nomesLista()
{
    static const QStringList n = folhasVB::nomesDaLista(QStringLiteral("qrlAce"), 24);
    return n;
}

// The scope kinds the list prints, each by its name (nomeDoTipo, translated); the "OUTROS" rows
// print their description as every stored value prints.
bool naLista(const QString& tipo)
{
    static const QSet<QString> t{
        QStringLiteral("ANEL FUNDACAO"),   QStringLiteral("BOMBA DE GRAXA"),   QStringLiteral("COLUNA"),
        QStringLiteral("CONE DE ENTRADA"), QStringLiteral("CRIVO DE SUCCAO"),  QStringLiteral("DESENHOS"),
        QStringLiteral("DISP. LUB. AGUA"), QStringLiteral("LANTERNA"),         QStringLiteral("LUBRIF. PARA OLEO"),
        QStringLiteral("LUVA ELASTICA"),   QStringLiteral("MANIFOLD"),         QStringLiteral("MANOMETRO"),
        QStringLiteral("MOTOR"),           QStringLiteral("PINTURA"),          QStringLiteral("PROTETOR"),
        QStringLiteral("SUPMONTAGEM"),     QStringLiteral("TESTES E ENSAIOS"), QStringLiteral("TRILHO FUNDACAO"),
        QStringLiteral("TUBO DE ELEVACAO"),
        // The key word the vertical scope save writes for the lifting tube.
        QStringLiteral("TUBO ELEVACAO"),
    };
    return t.contains(tipo);
}

bool ehOutros(const QString& tipo)
{
    return tipo == QLatin1String("OUTROS1") || tipo == QLatin1String("OUTROS2") || tipo == QLatin1String("OUTROS3");
}

// One row of a two-column section: caption, value and unit on each side. An empty caption leaves
// that side out; a unit starting with "=" is a unit caption of the proposal's standard, given as is.
struct LinhaDupla {
    const char* chaveE;
    const char* legendaE;
    const char* unidadeE;
    const char* chaveD;
    const char* legendaD;
    const char* unidadeD;
    double y;
};

struct Colunas {
    double legenda, valor, unidade;
};

void poeLado(Banda& b, const Colunas& c, const char* chave, const char* legenda, const QString& unidade,
             bool unidadeDoPadrao, double y)
{
    if (!legenda || !*legenda)
        return;
    const QString k = QString::fromLatin1(chave);
    b.rotulo(QStringLiteral("lbl") + k, c.legenda, y, QString::fromUtf8(legenda), kLegenda);
    b.texto(QStringLiteral("val") + k, c.valor, y, {}, kValor);
    if (unidadeDoPadrao)
        b.texto(QStringLiteral("uni") + k, c.unidade, y, unidade, kLegenda);
    else if (!unidade.isEmpty())
        b.rotulo(QStringLiteral("uni") + k, c.unidade, y, unidade, kLegenda);
}

QString unidade(const char* u, const PadraoUnidades& p, bool* doPadrao)
{
    const QString t = QString::fromUtf8(u ? u : "");
    *doPadrao = t.startsWith(QLatin1Char('='));
    if (!*doPadrao)
        return t;
    const QString c = t.mid(1);
    if (c == QLatin1String("Q"))
        return p.q;
    if (c == QLatin1String("H"))
        return p.h;
    if (c == QLatin1String("PE"))
        return p.pe;
    if (c == QLatin1String("P"))
        return p.p;
    if (c == QLatin1String("V"))
        return {}; // the unit the line keeps its viscosity in, filled with the page
    return p.pr;
}

// A caption that ends just before the value it names: right-aligned in a box ending a little
// before `xValor`, so a longer translation grows to the left instead of over the value.
void legendaAntes(Banda& b, const QString& nome, double xValor, double y, const QString& legenda,
                  const relatorio::Fonte& f = kLegenda, double largura = 40.0)
{
    const double fim = xValor - 1.2;
    const double l = std::min(largura, fim - 1.0);
    b.caixa(nome, TipoItem::Rotulo, fim - l, y, l, 4.5, legenda, f, Alinhamento::Direita);
}

void secaoTitulo(Banda& b, const QString& nome, double x, double y, const char* titulo)
{
    b.rotulo(nome, x, y, QString::fromUtf8(titulo), fonte(12, true, false, true, kSansSerif));
}

Banda desenhoVertical(const PadraoUnidades& p)
{
    Banda b{QStringLiteral("DSheet_VPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    figurasDaFolha(b);

    // Header and model band.
    b.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 3.3, 8.9, 178.3, 6.5,
            QStringLiteral("FOLHA DE DADOS - BOMBA VERTICAL"), fonte(14, true, false, false, kSansSerif),
            Alinhamento::Centro);
    b.quadro(QStringLiteral("qrsCabecalho"), 2.4, 21.4, 184.7, 24.3, 3);
    const struct {
        const char* nome;
        const char* legenda;
        double x, y, xValor;
    } cabecalho[] = {
        {"Cliente", "CLIENTE", 3.6, 24.5, 27.1},     {"Referencia", "REFERÊNCIA", 3.6, 29.8, 27.1},
        {"Item", "ITEM", 3.6, 35.1, 27.1},           {"Qtde", "QTDE", 3.6, 40.3, 27.1},
        {"Tag", "TAG", 101.2, 35.4, 132.6},          {"Proposta", "PROPOSTA Nº", 101.2, 40.3, 132.6},
    };
    for (const auto& c : cabecalho) {
        b.rotulo(QStringLiteral("lbl") + QLatin1String(c.nome), c.x, c.y, QString::fromUtf8(c.legenda), kValor);
        b.texto(QStringLiteral("val") + QLatin1String(c.nome), c.xValor, c.y, {}, kValor);
    }
    b.quadro(QStringLiteral("qrsModelo"), 2.4, 46.6, 184.7, 8.5, 3);
    legendaAntes(b, QStringLiteral("lblModelo"), 92.3, 48.3, QStringLiteral("MODELO DA BOMBA:"), fonte(12, true), 80.0);
    b.texto(QStringLiteral("valModelo"), 92.3, 49.0, {}, kValor);
    b.texto(QStringLiteral("valTamanho"), 140.6, 49.0, {}, kValor);

    // 1- Operating data.
    b.quadro(QStringLiteral("qrsDadosOperacionais"), 2.4, 55.6, 184.4, 53.4);
    secaoTitulo(b, QStringLiteral("lblSecao1"), 2.6, 56.2, "1- Dados Operacionais:");
    const LinhaDupla secao1[] = {
        {"Liquido", "Líquido Bombeado", "", "", "", "", 63.2},
        {"Solidos", "Sólidos em Suspensão", "ppm", "NpshDisponivel", "NPSH Disponível", "=H", 67.5},
        {"Temperatura", "Temperatura", "°C", "Rotacao", "Rotação Nominal", "rpm", 72.1},
        {"Densidade", "Densidade", "=PE", "Rendimento", "Rendimento Bombeador", "%", 76.4},
        {"Viscosidade", "Viscosidade", "=V", "PotBombeador", "Pot. Absorvida no Bombeador", "=P", 80.7},
        {"Vazao", "Vazão Nominal", "=Q", "PotMancais", "Pot. Dissip. Mancais/Gaxetas", "=P", 85.3},
        {"AlturaNominal", "Altura Manométrica Nominal", "=H", "PotTotal", "Potência Absorvida Total", "=P", 89.6},
        {"PerdaColuna", "Perda de Carga, Coluna, Crivo", "=H", "MotorRecomendado", "Motor Recomendado", "=P", 93.9},
        {"AlturaTotal", "Altura Manométrica Total", "=H", "AmtShutoff", "AMT Shut-Off", "=H", 98.6},
        {"NpshRequerido", "NPSH Requerido", "=H", "Submergencia", "Submergência Mínima", "mm", 102.9},
    };
    for (const LinhaDupla& l : secao1) {
        bool doPadrao = false;
        QString u = unidade(l.unidadeE, p, &doPadrao);
        poeLado(b, {4.3, 54.6, 76.4}, l.chaveE, l.legendaE, u, doPadrao, l.y);
        u = unidade(l.unidadeD, p, &doPadrao);
        poeLado(b, {100.2, 153.8, 172.0}, l.chaveD, l.legendaD, u, doPadrao, l.y);
    }

    // 2- Construction data: caption, then each value at its own position and its fixed unit.
    b.quadro(QStringLiteral("qrsDadosConstrutivos"), 2.4, 109.8, 184.7, 44.5);
    secaoTitulo(b, QStringLiteral("lblSecao2"), 2.6, 111.1, "2- Dados Construtivos:");
    const struct {
        const char* legenda;
        double x, y;
    } legendas2[] = {
        {"Diam. rotor projeto", 4.0, 117.1},       {"Número de Estágios", 82.7, 117.1},
        {"Bocal de Sucção", 4.0, 121.4},           {"Norma/Classe/Posição", 82.7, 121.4},
        {"Bocal de Descarga", 4.0, 126.0},         {"Norma/Classe/Posição", 82.7, 126.0},
        {"Diâmetro Tubos Coluna", 4.0, 130.3},     {"Comprimento do Bombeador", 82.7, 130.3},
        {"No Mancais Coluna", 4.0, 134.9},         {"Comprimento Tubo Superior", 82.7, 134.9},
        {"Comprimento Crivo Sucção", 4.0, 139.2},  {"Comprimento Total da Haste", 82.7, 139.2},
        {"Peso Total da Bomba", 4.0, 143.9},       {"GD² da Bomba (c/água)", 82.7, 143.9},
        {"Comprimento Tubos Coluna", 4.0, 148.2},
    };
    int n = 0;
    for (const auto& l : legendas2)
        b.rotulo(QStringLiteral("lbl2_%1").arg(++n, 2, 10, QLatin1Char('0')), l.x, l.y, QString::fromUtf8(l.legenda),
                 kLegenda);
    b.caixa(QStringLiteral("valDiamRotor"), TipoItem::Texto, 32.7, 117.1, 32.1, 4.5, {}, kValor, Alinhamento::Direita);
    const struct {
        const char* coluna;
        double x, y;
    } valores2[] = {
        {"NUM_ESTAGIOS_CON", 121.7, 117.1},     {"FLANGE_SUC_DIA_VER", 52.6, 121.4},
        {"FLANGE_SUC_NORMA_VER", 121.7, 121.4}, {"FLANGE_SUC_CLASS_VER", 143.5, 121.4},
        {"FLANGE_SUC_POSICAO_VER", 162.4, 121.4}, {"FLANGE_DESC_DIA_VER", 52.6, 126.0},
        {"FLANGE_DESC_NORMA_VER", 121.7, 126.0}, {"FLANGE_DESC_CLASS_VER", 143.5, 126.0},
        {"FLANGE_DESC_POSICAO_VER", 162.4, 126.0}, {"DIA_TUBO_COL_VER", 52.6, 130.3},
        {"COMPRIM_BOMBEADOR_VER", 141.6, 130.3}, {"NUM_MANCAIS_COL_VER", 52.6, 134.9},
        {"TUBO_SUP_COMPR_VER", 141.6, 134.9},   {"COMPRIM_CRIVO_SUC_VER", 52.6, 139.2},
        {"TOTAL_HASTE_COMPR_VER", 141.6, 139.2}, {"PESO_TOTAL_VER", 52.6, 143.9},
        {"GD2", 141.6, 143.9},                  {"TUBOS_COL_COMPR", 52.6, 148.2},
    };
    for (const auto& v : valores2)
        b.texto(QLatin1String(v.coluna), v.x, v.y, {}, kValor);
    const struct {
        const char* unidade;
        double x, y;
    } unidades2[] = {
        {"mm", 69.8, 117.1},  {"mm", 69.8, 130.3},  {"mm", 162.4, 130.3}, {"mm", 162.4, 134.9},
        {"mm", 69.8, 139.2},  {"mm", 162.4, 139.2}, {"Kg", 69.8, 143.9},  {kUnidadeGd2, 162.4, 143.9},
        {"mm", 69.8, 148.2},
    };
    n = 0;
    for (const auto& u : unidades2)
        b.rotulo(QStringLiteral("uni2_%1").arg(++n), u.x, u.y, QString::fromUtf8(u.unidade), kLegenda);

    // 3- Construction features.
    b.quadro(QStringLiteral("qrsCaracteristicas"), 2.6, 154.5, 184.5, 60.5);
    secaoTitulo(b, QStringLiteral("lblSecao3"), 3.6, 155.1, "3- Características Construtivas:");
    const struct {
        const char* legenda;
        double y;
    } legendas3[] = {
        {"Tipo de Bomba", 161.1},
        {"Acionamento", 165.4},
        {"Rotor", 170.0},
        {"Mancais Coluna - Tipo Deslizantes", 174.3},
        {"Mancais Escora - Tipo Rolamentos", 178.6},
        {"Eixos", 182.9},
        {"Bocal de Descarga", 187.5},
        {"Vedação do Eixo", 191.8},
        {"Conexões Auxiliares", 196.1},
        {"Sentido Rotação", 200.4},
        {"Materiais", 205.1},
        {"Combinação", 209.4},
    };
    n = 0;
    for (const auto& l : legendas3)
        b.rotulo(QStringLiteral("lbl3_%1").arg(++n, 2, 10, QLatin1Char('0')), 3.6, l.y, QString::fromUtf8(l.legenda),
                 kLegenda);
    // Captions within a row, each ending before its value (the position of the Portuguese caption).
    const struct {
        const char* nome;
        const char* legenda;
        double xValor, y, largura;
    } rotulos3[] = {
        {"lblRotorTipo", "Tipo", 52.6, 170.0, 9.0},
        {"lblRotorFluxo", "Fluxo", 96.6, 170.0, 25.0},
        {"lblMancColLubrif", "Lubrificação", 80.0, 174.3, 20.0},
        {"lblMancEscoraLubrif", "Lubrificação", 79.0, 178.6, 19.0},
        {"lblCamaraRefrig", "Câmara de Refrigeração", 173.6, 178.6, 45.0},
        {"lblTuboProtetor", "Tubo Protetor", 156.8, 182.9, 40.0},
        {"lblAgua", "Água:", 53.6, 196.1, 10.0},
        {"lblDreno", "Dreno:", 79.0, 196.1, 16.0},
        {"lblLubrificacao", "Lubrificação:", 113.8, 196.1, 24.0},
        {"lblManometro", "Manômetro:", 150.5, 196.1, 27.0},
        {"lblCorpo", "Corpo", 53.9, 205.1, 25.0},
        {"lblEixo", "Eixo", 96.6, 205.1, 24.0},
        {"lblAnelCorpo", "Anel Desg Corpo", 154.1, 205.1, 40.0},
        {"lblRotor", "Rotor", 53.9, 209.4, 15.0},
        {"lblLuva", "Luva", 96.6, 209.4, 24.0},
        {"lblAnelRotor", "Anel Desg Rotor", 154.1, 209.4, 40.0},
    };
    for (const auto& r : rotulos3)
        legendaAntes(b, QLatin1String(r.nome), r.xValor, r.y, QString::fromUtf8(r.legenda), kLegenda, r.largura);
    const struct {
        const char* coluna;
        double x, y;
    } valores3[] = {
        {"BOMBA_TIPO_VER", 43.0, 161.1},          {"ACIONAMENTO_VER", 43.0, 165.4},
        {"ROTOR_TIPO_VER", 52.6, 170.0},          {"ROTOR_FLUXO_VER", 96.6, 170.0},
        {"MANC_COL_LUBRIF_VER", 80.0, 174.3},     {"MANC_ESCORA_LUBRIF_VER", 79.0, 178.6},
        {"MANC_ESCORA_REFRIG_VER", 173.6, 178.6}, {"EIXO_ACOPLADOS_VER", 43.0, 182.9},
        {"EIXO_TUBO_VER", 156.8, 182.9},          {"BOCA_DESC_VER", 43.0, 187.5},
        {"VEDACAO_VER", 43.0, 191.8},             {"VEDACAO_LIQUIDO_VER", 91.0, 191.8},
        {"CONEXAO_AUX_VER_AGUA", 53.6, 196.1},    {"CONEXAO_AUX_VER_DRENO", 79.0, 196.1},
        {"CONEXAO_AUX_VER_LUB", 113.8, 196.1},    {"CONEXAO_AUX_VER_MANOMETRO", 150.5, 196.1},
        {"SENTIDO_ROTAC_VER", 43.0, 200.4},       {"MATL_CORPO_VER", 53.9, 205.1},
        {"MATL_EIXO_VER", 96.6, 205.1},           {"MATL_ANEL_DESG_CORPO_VER", 154.1, 205.1},
        {"COD_COMBINACAO_VER", 25.5, 209.4},      {"MATL_ROTOR_VER", 53.9, 209.4},
        {"MATL_LUVA_VER", 96.6, 209.4},           {"MATL_ANEL_DESG_ROTOR_VER", 154.1, 209.4},
    };
    for (const auto& v : valores3)
        b.texto(QLatin1String(v.coluna), v.x, v.y, {}, kValor);

    // 4- Accessories: three columns of eight lines.
    b.quadro(QStringLiteral("qrsAcessorios"), 2.3, 215.3, 184.5, 44.0);
    secaoTitulo(b, QStringLiteral("lblSecao4"), 3.6, 216.6, "4- Acessórios:");
    const double xs[] = {3.6, 62.5, 117.1};
    const double ys[] = {222.6, 227.2, 231.5, 235.8, 240.1, 244.7, 249.0, 253.3};
    for (int i = 0; i < 24; ++i)
        b.texto(nomesLista()[i], xs[i / 8], ys[i % 8], {}, kLegenda);
    return b;
}

// The VERTICAIS columns of sections 2 and 3 that print one to an item, as every stored value
// prints (the rotor diameters, the nozzle diameters and the direction of rotation have texts of
// their own).
const char* const kDaFamilia[] = {
    "FLANGE_SUC_NORMA_VER",  "FLANGE_SUC_CLASS_VER",    "FLANGE_SUC_POSICAO_VER",
    "FLANGE_DESC_NORMA_VER", "FLANGE_DESC_CLASS_VER",   "FLANGE_DESC_POSICAO_VER",
    "DIA_TUBO_COL_VER",      "COMPRIM_BOMBEADOR_VER", "NUM_MANCAIS_COL_VER",     "TUBO_SUP_COMPR_VER",
    "COMPRIM_CRIVO_SUC_VER", "TOTAL_HASTE_COMPR_VER", "PESO_TOTAL_VER",          "TUBOS_COL_COMPR",
    "MATL_CORPO_VER",        "MATL_EIXO_VER",         "MATL_ANEL_DESG_CORPO_VER", "COD_COMBINACAO_VER",
    "MATL_ROTOR_VER",        "MATL_LUVA_VER",         "MATL_ANEL_DESG_ROTOR_VER", "BOMBA_TIPO_VER",
    "ACIONAMENTO_VER",       "ROTOR_TIPO_VER",        "ROTOR_FLUXO_VER",          "MANC_COL_LUBRIF_VER",
    "MANC_ESCORA_LUBRIF_VER", "MANC_ESCORA_REFRIG_VER", "EIXO_ACOPLADOS_VER",     "EIXO_TUBO_VER",
    "BOCA_DESC_VER",         "VEDACAO_VER",           "VEDACAO_LIQUIDO_VER",      "CONEXAO_AUX_VER_AGUA",
    "CONEXAO_AUX_VER_DRENO", "CONEXAO_AUX_VER_LUB",   "CONEXAO_AUX_VER_MANOMETRO",
};

void preparaPagina(const AmbienteFolhas& a, Banda& b, int numero)
{
    const DadosPagina d = leDadosPagina(a.db, a.contexto.chave, numero, QStringLiteral("VERTICAIS"), QStringLiteral("V"));
    const Formato& f = a.formato;
    const QSqlRecord& l = d.linha;
    const QSqlRecord* v = d.familia ? &*d.familia : nullptr;
    const QSqlRecord* c = d.construtivos ? &*d.construtivos : nullptr;
    const auto poe = [&b](const QString& nome, const QString& t) { b.item(nome).com(t); };
    // Every stored value in the print language, its numbers in the page's format.
    const auto valor = [&a](const QSqlRecord* r, const char* coluna) { return a.valor(r, QLatin1String(coluna)); };

    // Header and model band.
    folhasVB::poeCabecalho(b, a, d);

    // 1- Operating data.
    const auto daLinha = [&](const char* coluna, const char* figura) {
        return folhasVB::numeroDaLinha(f, &l, QLatin1String(coluna), QLatin1String(figura));
    };
    const auto daFamilia = [&](const char* coluna, const char* figura) {
        return folhasVB::numeroDaLinha(f, v, QLatin1String(coluna), QLatin1String(figura));
    };
    poe(QStringLiteral("valLiquido"), valor(&l, "LIQUIDO_BOMBEAR"));
    poe(QStringLiteral("valSolidos"), valor(&l, "SOLIDO_SUSPENSAO"));
    poe(QStringLiteral("valNpshDisponivel"), valor(&l, "NPSH_DISPONIVEL"));
    poe(QStringLiteral("valTemperatura"), temperaturaImpressa(l, f, a.traduz));
    poe(QStringLiteral("valRotacao"), valor(&l, "ROTACAO_NOMINAL"));
    const FiguraComUnidade densidade = pesoEspecificoImpresso(l, a.contexto.unidades, f);
    poe(QStringLiteral("valDensidade"), densidade.figura);
    poe(QStringLiteral("uniDensidade"), densidade.unidade);
    poe(QStringLiteral("valRendimento"), rendimentoImpresso(l, f));
    const FiguraComUnidade viscosidade = viscosidadeImpressa(l, f);
    poe(QStringLiteral("valViscosidade"), viscosidade.figura);
    poe(QStringLiteral("uniViscosidade"), viscosidade.unidade);
    poe(QStringLiteral("valPotBombeador"), daFamilia("POTENCIA_ABSORVIDA_BOMBEADOR", "#0.000"));
    poe(QStringLiteral("valVazao"), valor(&l, "VAZAO_NOMINAL"));
    poe(QStringLiteral("valPotMancais"), daFamilia("POTENCIA_DISSIP_MANCAIS_VER", "#0.000"));
    poe(QStringLiteral("valAlturaNominal"), daFamilia("ALTURA_MANOM_NOMINAL", "#0.000"));
    poe(QStringLiteral("valPotTotal"), daFamilia("POTENCIA_ABSORVIDA_TOTAL", "#0.000"));
    // The losses the line keeps in metres, in the head unit of the heads beside them.
    const FiguraComUnidade perda =
        figuraDaBase(l.value(QStringLiteral("PERDA_COLUNA_CRIVO")), Grandeza::Altura, a.contexto.unidades, f, QStringLiteral("#0.000"));
    poe(QStringLiteral("valPerdaColuna"), perda.figura);
    poe(QStringLiteral("uniPerdaColuna"), perda.unidade);
    // The total head the pump delivers, the one its power belongs to: for a line the selection
    // saved, its duty head and the losses over it (the column's, the strainer's, its own) once; a
    // line typed on its data sheet prints the total typed.
    const std::optional<hidraulica::AlturaEntregue> entregue = hidraulica::alturaEntregueDaLinha(
        l, a.contexto.unidades.fh > 0 ? a.contexto.unidades.fh : 1.0, QStringLiteral("%1 / %2 / %3").arg(a.contexto.chave.numero, a.contexto.chave.versao).arg(numero));
    const double fh = a.contexto.unidades.fh > 0 ? a.contexto.unidades.fh : 1.0;
    poe(QStringLiteral("valAlturaTotal"), entregue ? f.figura(daBase(entregue->liquido, fh), QStringLiteral("#0.000"))
                                                   : daLinha("ALTURA_MANOMETRICA_TOTAL", "#0.000"));
    poe(QStringLiteral("valAmtShutoff"), daLinha("AMT_SHUTOFF", "#0.00"));
    // The NPSH required as the selection and every other page show it: two decimals.
    poe(QStringLiteral("valNpshRequerido"), npshRequeridoImpresso(l, f));
    poe(QStringLiteral("valSubmergencia"), valor(v, "SUBMERGENCIA_MIN_VER"));

    // 2- Construction data.
    const QString diametros = diametrosProjeto(QStringLiteral("VERTICAIS"), d.familia, f, a.traduz);
    if (!diametros.isEmpty())
        poe(QStringLiteral("valDiamRotor"), diametros);
    poe(QStringLiteral("NUM_ESTAGIOS_CON"), valor(c, "NUM_ESTAGIOS_CON"));
    poe(QStringLiteral("GD2"), folhasVB::numeroDaLinha(f, c, QStringLiteral("GD2"), QStringLiteral("#0.0000")));
    for (const char* coluna : kDaFamilia)
        poe(QLatin1String(coluna), valor(v, coluna));
    for (const char* coluna : {"FLANGE_SUC_DIA_VER", "FLANGE_DESC_DIA_VER"})
        poe(QLatin1String(coluna), a.bocal(v, QLatin1String(coluna)));

    // 3- Construction features.
    const bool horario = campo(d.familia, QStringLiteral("SENTIDO_ROTAC_VER")) == QLatin1String("H");
    poe(QStringLiteral("SENTIDO_ROTAC_VER"),
        a.traduz(horario ? QStringLiteral("HORÁRIO") : QStringLiteral("ANTI-HORÁRIO")));

    // The recommended motor: the set's motor in the unit its row keeps it in, the line's
    // recommended motor where it has none (potenciaDoAcionador).
    {
        std::optional<QSqlRecord> motor;
        for (const QSqlRecord& r : folhasVB::emOrdemDaChave(d.acessorios))
            if (campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA")) == QLatin1String("MOTOR")) {
                motor = r;
                break;
            }
        const PotenciaImpressa recomendado = potenciaDoAcionador(l, motor, a.contexto.unidades.p, f, a.traduz);
        poe(QStringLiteral("valMotorRecomendado"), recomendado.valor);
        poe(QStringLiteral("uniMotorRecomendado"), recomendado.unidade);
    }

    // 4- Accessories, in the order of the rows.
    for (const QSqlRecord& r : folhasVB::emOrdemDaChave(d.acessorios)) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        QString texto;
        if (ehOutros(tipo))
            texto = nomeDoAcessorioImpresso(r, QStringLiteral("V"), d.regra(), a.formato, a.traduz);
        else if (naLista(tipo))
            texto = a.traduz(nomeDoTipo(tipo));
        else
            continue;
        // An item the client supplies is listed as his, not as the maker's, in the words of every
        // page.
        if (const propostas::Fornecedor quem = propostas::fornecedor(r); quem != propostas::Fornecedor::Fabricante)
            texto += QStringLiteral(" - ") + textoDoFornecedor(quem, a.traduz);
        folhasVB::acrescentaNaLista(b, nomesLista(), texto);
    }

    // Long values and translated captions end before their unit, the next value or the frame.
    limitaAosVizinhos(b, a.opcoes());
}

} // namespace

relatorio::Relatorio folhaVertical(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    return folhasVB::folhaPorLinha(a, linhas, QStringLiteral("DSheet_VP"), QStringLiteral("Data Sheet Vertical"),
                                   desenhoVertical(a.contexto.unidades), preparaPagina);
}

} // namespace vortiga::documentos
