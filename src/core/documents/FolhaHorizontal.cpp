// The full data sheet of a horizontal pump line: one A4 page per line, laid out from the design
// below and filled from the line's own rows (the line by number, version and line; its
// HORIZONTAL row; the CONSTRUTIVOS row of its model and size; its scope rows).
#include "documents/FolhasDados.h"
#include "documents/TiposEscopo.h"
#include "documents/ValoresLinha.h"
#include "proposals/Acionador.h"
#include "units/Unidades.h"

#include "db/Sql.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace vortiga::documentos {

namespace {

// A value or description that must end before the next column: a fixed box of that width in which
// a long text is set smaller instead of running into its neighbour.
void encolheNaColuna(relatorio::Banda& b, const QString& nome, double largura)
{
    relatorio::Item& i = b.item(nome);
    i.largura = largura;
    i.encolhe = true;
}

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::Fonte;
using relatorio::TipoItem;

const QString kSansSerif = QStringLiteral("MS Sans Serif");

Fonte legenda(double pt = 10) { return relatorio::fonte(pt); }
Fonte valor(double pt = 10) { return relatorio::fonte(pt, true); }
Fonte tituloSecao() { return relatorio::fonte(12, true, false, true, kSansSerif); }

// Section 1: two columns of caption, value and unit.
struct LinhaOperacional {
    const char* nome;      // item names: "lbl" + nome, "val" + nome, "uni" + nome
    const char* legenda;
    double x;              // caption column: 3.3 (value 61.2, unit 80.4) or 110.8 (148.5, 171.6)
    double y;
    const char* unidade;   // a fixed unit caption; empty when the unit comes from the unit standard
};

const LinhaOperacional kOperacionais[] = {
    {"Liquido", "Líquido Bombeado", 3.3, 64.2, ""},
    {"Temperatura", "Temperatura", 110.8, 64.2, "°C"},
    {"PesoEspecifico", "Peso Específico", 3.3, 68.8, ""},
    {"Viscosidade", "Viscosidade", 110.8, 68.8, ""}, // the unit the line keeps it in
    {"Vazao", "Vazão Nominal", 3.3, 73.1, ""},
    {"Amt", "AMT", 110.8, 73.1, ""},
    {"PressaoSuccao", "Pressão Sucção", 3.3, 77.4, ""},
    {"PressaoDescarga", "Pressão Descarga", 110.8, 77.4, ""},
    {"PressaoDiferencial", "Pressão Diferencial", 3.3, 81.7, ""},
    {"AmtShutoff", "AMT Shutoff", 110.8, 81.7, ""},
    {"NpshRequerido", "NPSH Requerido", 3.3, 86.0, ""},
    {"NpshDisponivel", "NPSH Disponível", 110.8, 86.0, ""},
    {"Rotacao", "Rotação Nominal", 3.3, 90.3, "rpm"},
    {"Rendimento", "Rendimento", 110.8, 90.3, "%"},
    {"PotenciaConsumida", "Potência Consumida", 3.3, 94.6, ""},
    {"PotenciaMotor", "Potência Motor", 110.8, 94.6, ""},
    {"VazaoMinima", "Vazão Mínima Contínua", 3.3, 98.9, ""},
    {"Gd2", "GD ²", 110.8, 98.9, kUnidadeGd2},
};

QString nomeItem(const char* prefixo, const char* nome)
{
    return QLatin1String(prefixo) + QLatin1String(nome);
}

// The band as designed: every caption, value box, unit, frame and picture of the page.
Banda bandaHorizontal()
{
    Banda b{QStringLiteral("DSheet_HPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    figurasDaFolha(b);
    b.caixa(QStringLiteral("lblTitulo"), TipoItem::Rotulo, 40.3, 7.9, 149.4 - 40.3, 6.0,
            QStringLiteral("FOLHA DE DADOS - BOMBA HORIZONTAL"), relatorio::fonte(14, true, false, false, kSansSerif),
            Alinhamento::Centro);

    // Header block.
    const Fonte cab = valor(10);
    b.quadro(QStringLiteral("qdCabecalho"), 2.1, 21.4, 186.3, 24.9, 3);
    b.rotulo(QStringLiteral("lblCliente"), 3.3, 24.1, QStringLiteral("CLIENTE"), cab);
    b.texto(QStringLiteral("valCliente"), 33.4, 23.8, {}, cab);
    b.rotulo(QStringLiteral("lblReferencia"), 3.3, 28.4, QStringLiteral("REFERÊNCIA"), cab);
    b.texto(QStringLiteral("valReferencia"), 33.4, 29.4, {}, cab);
    b.rotulo(QStringLiteral("lblProjeto"), 99.9, 29.4, QStringLiteral("PROJETO"), cab);
    b.texto(QStringLiteral("valProjeto"), 126.3, 29.4, {}, cab);
    b.rotulo(QStringLiteral("lblItem"), 3.3, 33.7, QStringLiteral("ITEM"), cab);
    b.texto(QStringLiteral("valItem"), 33.4, 34.7, {}, cab);
    b.rotulo(QStringLiteral("lblTag"), 99.9, 33.7, QStringLiteral("TAG"), cab);
    b.texto(QStringLiteral("valTag"), 132.0, 34.7, {}, cab);
    b.rotulo(QStringLiteral("lblQtde"), 3.3, 40.0, QStringLiteral("QTDE"), cab);
    b.texto(QStringLiteral("valQtde"), 33.4, 40.0, {}, cab);
    b.rotulo(QStringLiteral("lblProposta"), 99.9, 40.0, QStringLiteral("PROPOSTA Nº"), cab);
    b.texto(QStringLiteral("valProposta"), 132.0, 39.0, {}, cab);

    // Model band.
    b.quadro(QStringLiteral("qdModelo"), 2.0, 47.0, 186.2, 8.9, 3);
    b.rotulo(QStringLiteral("lblModelo"), 53.9, 48.3, QStringLiteral("MODELO DA BOMBA:"), valor(12));
    b.texto(QStringLiteral("valModelo"), 100.5, 48.3, {}, valor(12));
    b.texto(QStringLiteral("valTamanho"), 144.9, 48.3, {}, valor(12));

    // 1- Operating data.
    b.quadro(QStringLiteral("qdOperacionais"), 2.0, 56.6, 186.2, 47.6, 3);
    b.rotulo(QStringLiteral("lblSecao1"), 3.3, 58.5, QStringLiteral("1- Dados Operacionais:"), tituloSecao());
    for (const LinhaOperacional& l : kOperacionais) {
        const bool esquerda = l.x < 100;
        b.rotulo(nomeItem("lbl", l.nome), l.x, l.y, QString::fromUtf8(l.legenda), legenda());
        b.texto(nomeItem("val", l.nome), esquerda ? 61.2 : 148.5, l.y, {}, valor());
        const double xu = esquerda ? 80.4 : 171.6;
        if (*l.unidade)
            b.rotulo(nomeItem("uni", l.nome), xu, l.y, QString::fromUtf8(l.unidade), legenda());
        else if (std::string_view(l.nome) != "Liquido")
            b.texto(nomeItem("uni", l.nome), xu, l.y, {}, legenda());
    }

    // 2- Materials.
    b.quadro(QStringLiteral("qdMateriais"), 2.1, 104.8, 186.3, 22.2, 3);
    b.rotulo(QStringLiteral("lblSecao2"), 3.3, 106.2, QStringLiteral("2- Materiais:"), tituloSecao());
    b.rotulo(QStringLiteral("lblCorpo"), 3.6, 113.1, QStringLiteral("Corpo Espiral"), legenda());
    b.texto(QStringLiteral("valCorpo"), 63.2, 113.1, {}, valor());
    b.rotulo(QStringLiteral("lblRotor"), 110.1, 113.1, QStringLiteral("Rotor"), legenda());
    b.texto(QStringLiteral("valRotor"), 149.5, 113.1, {}, valor());
    b.rotulo(QStringLiteral("lblDesgaste1"), 3.6, 117.1, QStringLiteral("Anel Desgaste Corpo"), legenda());
    b.texto(QStringLiteral("valDesgaste1"), 63.2, 117.1, {}, valor());
    b.rotulo(QStringLiteral("lblDesgaste2"), 110.1, 117.1, QStringLiteral("Anel Desgaste Rotor"), legenda());
    b.texto(QStringLiteral("valDesgaste2"), 149.5, 117.1, {}, valor());
    b.rotulo(QStringLiteral("lblEixo"), 3.6, 121.0, QStringLiteral("Eixo da Bomba"), legenda());
    b.texto(QStringLiteral("valEixo"), 63.2, 121.0, {}, valor());
    b.rotulo(QStringLiteral("lblLuvaEixo"), 110.1, 121.0, QStringLiteral("Luva Protetora Eixo"), legenda());
    b.texto(QStringLiteral("valLuvaEixo"), 149.5, 121.0, {}, valor());

    // 3- Construction.
    b.quadro(QStringLiteral("qdConstrutivos"), 2.1, 127.3, 186.3, 59.3, 3);
    b.rotulo(QStringLiteral("lblSecao3"), 3.0, 127.7, QStringLiteral("3- Dados Construtivos:"), tituloSecao());
    auto cap = [&b](const char* nome, double x, double y, const char* t) -> relatorio::Item& {
        return b.rotulo(QLatin1String(nome), x, y, QString::fromUtf8(t), legenda());
    };
    auto val = [&b](const char* nome, double x, double y) { b.texto(QLatin1String(nome), x, y, {}, valor()); };
    cap("lblEstagios", 3.6, 133.0, "Número de Estágios");
    val("valEstagios", 63.2, 133.0);
    cap("lblSuccao", 3.6, 137.6, "Bocal de Sucção");
    val("valSuccaoDiam", 63.2, 137.6);
    cap("lblSuccaoNorma", 81.7, 137.6, "Norma/Classe/Posição");
    val("valSuccaoNorma", 118.7, 137.6);
    encolheNaColuna(b, "valSuccaoNorma", 139.9 - 118.7 - kFolgaColuna);
    val("valSuccaoClasse", 139.9, 137.6);
    val("valSuccaoPosicao", 161.1, 137.6);
    cap("lblDescarga", 3.6, 141.9, "Bocal de Descarga");
    val("valDescargaDiam", 63.2, 141.9);
    cap("lblDescargaNorma", 81.7, 141.9, "Norma/Classe/Posição");
    val("valDescargaNorma", 118.7, 141.9);
    encolheNaColuna(b, "valDescargaNorma", 139.9 - 118.7 - kFolgaColuna);
    val("valDescargaClasse", 139.9, 141.9);
    val("valDescargaPosicao", 161.1, 141.9);
    cap("lblCarcaca", 3.6, 146.2, "Carcaça Bipartida/Montagem");
    val("valCarcacaTipo", 63.2, 146.2);
    val("valCarcacaMontagem", 120.4, 146.2);
    cap("lblRotorTipo", 3.6, 150.5, "Rotor Tipo/Entrada/Fluxo");
    val("valRotorTipo", 63.2, 150.5);
    val("valRotorEntrada", 90.6, 150.5);
    val("valRotorFluxo", 120.4, 150.5);
    cap("lblDiametro", 3.6, 155.1, "Rotor Diâmetro (mm)");
    cap("lblDiametroMax", 63.2, 155.1, "Máximo:");
    val("valDiametroMax", 78.1, 155.1);
    cap("lblDiametroMin", 90.6, 155.1, "Mínimo:");
    val("valDiametroMin", 104.2, 155.1);
    cap("lblDiametroProj", 120.4, 155.1, "Projeto:").noContexto(kContextoDiametroRotor);
    val("valDiametroProj", 135.9, 155.1);
    cap("lblMancais", 3.6, 159.4, "Mancais Tipo/Lubrificação");
    val("valMancaisTipo", 63.2, 159.4);
    val("valMancaisLubrificacao", 90.6, 159.4);
    cap("lblVedacao", 3.6, 164.0, "Vedação de Eixo");
    val("valVedacao", 63.2, 164.0);
    val("valVedacaoMaterial", 90.6, 164.0);
    cap("lblLiqVedacao", 3.6, 168.0, "Líquido Externo de Vedação");
    cap("lblLiqVedacaoVazao", 63.2, 168.0, "Vazão");
    val("valLiqVedacaoVazao", 76.7, 168.0);
    cap("uniLiqVedacaoVazao", 86.3, 168.0, "l/min");
    cap("lblLiqVedacaoPressao", 97.2, 168.0, "Pressão");
    val("valLiqVedacaoPressao", 112.4, 168.0);
    cap("uniLiqVedacaoPressao", 126.3, 168.0, "kgf/cm2");
    cap("lblConexoes", 3.6, 172.3, "Conexões Auxiliares");
    cap("lblRespiro", 63.2, 172.3, "Respiro:");
    val("valRespiro", 77.4, 172.3);
    cap("lblDreno", 90.6, 172.3, "Dreno:");
    val("valDreno", 102.2, 172.3);
    cap("lblManometroAux", 115.1, 172.3, "Manômetro:");
    val("valManometroAux", 134.9, 172.3);
    cap("lblGotejamento", 146.5, 172.3, "Gotejamento:");
    val("valGotejamento", 169.0, 172.3);
    cap("lblSentido", 3.6, 176.6, "Rotação (visto do lado do acion.)");
    val("valSentido", 63.2, 176.6);
    cap("lblPintura", 97.6, 176.6, "Pintura:");
    val("valPintura", 110.8, 176.6);
    cap("lblRefrigeracao", 3.6, 180.9, "Líquido de Refrigeração da Bomba");
    cap("lblRefrigeracaoVazao", 63.2, 180.9, "Vazão");
    val("valRefrigeracaoVazao", 75.4, 180.9);
    cap("uniRefrigeracaoVazao", 86.3, 180.9, "l/min");
    cap("lblRefrigeracaoPressao", 97.2, 180.9, "Pressão");
    val("valRefrigeracaoPressao", 112.1, 180.9);
    cap("uniRefrigeracaoPressao", 126.3, 180.9, "kgf/cm2");

    // 4- Accessories.
    b.quadro(QStringLiteral("qdAcessorios"), 2.1, 187.6, 186.3, 55.8, 3);
    b.rotulo(QStringLiteral("lblSecao4"), 4.0, 188.5, QStringLiteral("4- Acessórios:"), tituloSecao());
    cap("lblBase", 3.6, 193.8, "Base Metálica Tipo");
    val("valBase", 72.4, 193.8);
    cap("lblLuva", 3.6, 198.4, "Luva Elástica (Fabricante/Modelo)");
    val("valLuva", 72.4, 198.4);
    val("valLuvaModelo", 110.1, 198.4);
    cap("lblProtetor", 3.6, 202.7, "Protetor da Luva Elástica (Material)");
    val("valProtetor", 72.4, 202.7);
    cap("lblSelo", 3.6, 207.0, "Selo Mecânico (Fabricante/Cod. API)");
    val("valSelo", 72.4, 207.0);
    cap("lblPlano", 3.6, 211.7, "Plano de Selagem/Modelo");
    val("valPlano", 72.4, 211.7);
    cap("lblMotor", 3.6, 216.0, "Motor Elétrico");
    b.caixa(QStringLiteral("valMotor"), TipoItem::Texto, 72.5, 215.9, 115.1, 4.2, {}, valor()).quebra = true;
    b.item(QStringLiteral("valMotor")).cresce = true;
    cap("lblManometro", 3.6, 224.2, "Manômetro/Manovacuômetro");
    val("valManometro", 72.4, 224.2);
    cap("lblBarraManometro", 98.2, 224.2, "/");
    val("valManovacuometro", 103.8, 224.2);
    const double yOutros[] = {229.2, 233.5, 237.8};
    for (int i = 0; i < 3; ++i) {
        b.texto(QStringLiteral("lblOutros%1").arg(i + 1), 3.6, yOutros[i], {}, legenda());
        encolheNaColuna(b, QStringLiteral("lblOutros%1").arg(i + 1), 72.4 - 3.6 - kFolgaColuna);
        b.texto(QStringLiteral("valOutros%1").arg(i + 1), 72.4, yOutros[i], {}, valor());
    }

    // 5- Weights.
    b.quadro(QStringLiteral("qdPesos"), 2.1, 243.7, 186.3, 8.2, 3);
    b.rotulo(QStringLiteral("lblSecao5"), 3.0, 245.1, QStringLiteral("5- Pesos:"), tituloSecao());
    struct Peso {
        const char* nome;
        const char* legenda;
        double x, de, ate, xKg;
    };
    const Peso pesos[] = {
        {"PesoBomba", "Bomba", 28.1, 41.0, 56.2, 57.9},
        {"PesoMotor", "Motor", 68.1, 78.1, 93.6, 94.9},
        {"PesoBase", "Base", 106.2, 115.4, 130.6, 132.6},
        {"PesoLuva", "Luva + Protetor", 143.2, 166.4, 178.0, 179.6},
    };
    for (const Peso& p : pesos) {
        b.rotulo(nomeItem("lbl", p.nome), p.x, 245.1, QString::fromUtf8(p.legenda), legenda(9));
        b.caixa(nomeItem("val", p.nome), TipoItem::Texto, p.de, 245.1, p.ate - p.de, 4.0, {}, valor(9),
                Alinhamento::Direita);
        b.rotulo(nomeItem("uni", p.nome), p.xKg, 245.1, QStringLiteral("Kg"), legenda(8));
    }
    return b;
}

// The rows a TORVEGOLT model's page leaves out (deixaDeFora). The rows whose values the page keeps
// (`seImpressa`: the materials, the external sealing liquid) print whole when a value of theirs
// holds something.
const std::vector<LinhaDaPagina>& ocultosTorvegolt()
{
    static const std::vector<LinhaDaPagina> linhas = {
        // 1- Operating data
        {{"lblPressaoSuccao", "valPressaoSuccao", "uniPressaoSuccao"}},
        {{"lblPressaoDiferencial", "valPressaoDiferencial", "uniPressaoDiferencial"}},
        {{"lblNpshRequerido", "valNpshRequerido", "uniNpshRequerido"}},
        {{"lblVazaoMinima", "valVazaoMinima", "uniVazaoMinima"}},
        {{"lblPressaoDescarga", "valPressaoDescarga", "uniPressaoDescarga"}},
        {{"lblNpshDisponivel", "valNpshDisponivel", "uniNpshDisponivel"}},
        {{"lblPotenciaConsumida", "valPotenciaConsumida", "uniPotenciaConsumida"}, true}, // the one every page prints
        {{"lblRendimento", "valRendimento", "uniRendimento"}},
        {{"lblGd2", "valGd2", "uniGd2"}},
        // 2- Materials
        {{"lblDesgaste1", "valDesgaste1"}, true},
        {{"lblDesgaste2", "valDesgaste2"}, true},
        {{"lblEixo", "valEixo"}, true},
        {{"lblLuvaEixo", "valLuvaEixo"}, true},
        // 3- Construction
        {{"lblDiametro", "lblDiametroMax", "valDiametroMax", "lblDiametroMin", "valDiametroMin", "lblDiametroProj",
          "valDiametroProj"}},
        {{"lblLiqVedacao", "lblLiqVedacaoVazao", "valLiqVedacaoVazao", "uniLiqVedacaoVazao", "lblLiqVedacaoPressao",
          "valLiqVedacaoPressao", "uniLiqVedacaoPressao"},
         true},
        // 4- Accessories
        {{"lblBase", "valBase"}},
        {{"lblLuva", "valLuva", "valLuvaModelo"}},
        {{"lblProtetor", "valProtetor"}},
        {{"lblPlano", "valPlano"}},
        {{"lblManometro", "valManometro", "lblBarraManometro", "valManovacuometro"}},
        // 5- Weights
        {{"lblPesoMotor", "valPesoMotor", "uniPesoMotor"}},
        {{"lblPesoBase", "valPesoBase", "uniPesoBase"}},
        {{"lblPesoLuva", "valPesoLuva", "uniPesoLuva"}},
    };
    return linhas;
}

// A stored value in its plain text form: numbers with the document's decimal separator and up to
// 15 significant digits, texts as they are; "" for null.
QString comoGuardado(const Formato& f, const QVariant& v)
{
    return f.gravado(v);
}

QVariant valorDe(const QSqlRecord& r, const char* coluna)
{
    return r.value(QLatin1String(coluna));
}

// A number formatted from a row that may be missing: a missing row prints zero in the format.
QString numeroDaLinha(const std::optional<QSqlRecord>& r, const char* coluna,
                      const std::function<QString(const QVariant&)>& formata)
{
    return formata(r ? valorDe(*r, coluna) : QVariant(0));
}

class PaginaHorizontal {
public:
    PaginaHorizontal(const AmbienteFolhas& a, Banda& b, const DadosPagina& d) : a_(a), b_(b), d_(d) {}

    void preenche()
    {
        cabecalho();
        operacionais();
        materiais();
        construtivos();
        acessorios();
        if (ehTorvegolt(campo(d_.linha, QStringLiteral("MODELO")))) {
            deixaDeFora(b_, ocultosTorvegolt());
            semValorSemLegenda(b_, QStringLiteral("lbl"), QStringLiteral("val"), QStringLiteral("uni"));
        }
        // Long values and translated captions end before their unit, the next value or the frame.
        limitaAosVizinhos(b_, a_.opcoes());
    }

private:
    QString tr(const QString& t) const { return a_.traduz ? a_.traduz(t) : t; }
    QString tr(const char* t) const { return tr(QString::fromUtf8(t)); }
    // Every stored value in the print language, its numbers in the page's format.
    QString linha(const char* c) const { return a_.valor(d_.linha, QLatin1String(c)); }
    QString familia(const char* c) const { return a_.valor(d_.familia, QLatin1String(c)); }
    QString bocal(const char* c) const { return a_.bocal(d_.familia, QLatin1String(c)); }
    QString construtivo(const char* c) const { return a_.valor(d_.construtivos, QLatin1String(c)); }
    // A stored code as it is ("H", "G", "E", "N"), to decide a text.
    QString codigo(const std::optional<QSqlRecord>& r, const char* c) const { return campo(r, QLatin1String(c)); }
    QString figura(const char* c, const char* pic) const { return a_.formato.figura(valorDe(d_.linha, c), QLatin1String(pic)); }
    void poe(const char* nome, const QString& t) { b_.item(QLatin1String(nome)).texto = t; }
    // A weight and its unit ("val" and "uni" items of `nome`): no unit without a weight.
    void pesoComUnidade(const char* nome, const FiguraComUnidade& peso)
    {
        b_.item(QStringLiteral("val") + QLatin1String(nome)).texto = peso.figura;
        b_.item(QStringLiteral("uni") + QLatin1String(nome)).visivel = !peso.unidade.isEmpty();
    }

    void cabecalho()
    {
        poe("valCliente", campo(d_.proposta, QStringLiteral("NOME_FANTASIA")));
        poe("valReferencia", campo(d_.proposta, QStringLiteral("NUM_SOLICITACAO_CLIENTE")));
        poe("valProjeto", campo(d_.proposta, QStringLiteral("NOME_PROJETO")));
        poe("valItem", textoItemFolha(d_.linha, a_.traduz));
        poe("valTag", campo(d_.linha, QStringLiteral("TAG")));
        poe("valQtde", comoGuardado(a_.formato, valorDe(d_.linha, "QTD_BOMBAS")));
        poe("valProposta", campo(d_.linha, QStringLiteral("NUM_PROPOSTA")));
        poe("valModelo", campo(d_.linha, QStringLiteral("MODELO")));
        poe("valTamanho", campo(d_.linha, QStringLiteral("TAMANHO")));
    }

    void operacionais()
    {
        const PadraoUnidades& u = a_.contexto.unidades;
        const QString liquido = linha("LIQUIDO_BOMBEAR");
        poe("valLiquido", liquido);
        b_.item(QStringLiteral("valLiquido")).fonte.pontos = liquido.size() <= 15 ? 10 : 8;
        poe("valTemperatura", temperaturaImpressa(d_.linha, a_.formato, a_.traduz));
        const FiguraComUnidade pesoEspecifico = pesoEspecificoImpresso(d_.linha, u, a_.formato);
        poe("valPesoEspecifico", pesoEspecifico.figura);
        poe("uniPesoEspecifico", pesoEspecifico.unidade);
        const FiguraComUnidade viscosidade = viscosidadeImpressa(d_.linha, a_.formato);
        poe("valViscosidade", viscosidade.figura);
        poe("uniViscosidade", viscosidade.unidade);
        poe("valVazao", figura("VAZAO_NOMINAL", "###0.0"));
        poe("uniVazao", u.q);
        poe("valAmt", figura("ALTURA_MANOMETRICA_TOTAL", "#.00"));
        poe("uniAmt", u.h);
        poe("valPressaoSuccao", pressaoImpressa(valorDe(d_.linha, "PRESSAO_SUCCAO"), a_.formato));
        poe("uniPressaoSuccao", u.pr);
        poe("valPressaoDescarga", pressaoImpressa(valorDe(d_.linha, "PRESSAO_DESCARGA"), a_.formato));
        poe("uniPressaoDescarga", u.pr);
        poe("valPressaoDiferencial", diferencial());
        poe("uniPressaoDiferencial", u.pr);
        poe("valAmtShutoff", figura("AMT_SHUTOFF", "###0.0"));
        poe("uniAmtShutoff", u.h);
        poe("valNpshRequerido", npshRequeridoImpresso(d_.linha, a_.formato));
        poe("uniNpshRequerido", u.h);
        poe("valNpshDisponivel", figura("NPSH_DISPONIVEL", "##0.00"));
        poe("uniNpshDisponivel", u.h);
        poe("valRotacao", linha("ROTACAO_NOMINAL"));
        poe("valRendimento", rendimentoImpresso(d_.linha, a_.formato));
        // Powers in the unit of their value: the power unit of the standard (cv, hp, kW).
        poe("valPotenciaConsumida", potenciaAbsorvidaImpressa(d_.linha, a_.formato));
        poe("uniPotenciaConsumida", u.p);
        poe("valVazaoMinima", figura("VAZAO_MINIMA_CONTINUA", "###0.0"));
        poe("uniVazaoMinima", u.q);
        poe("valGd2", numeroDaLinha(d_.construtivos, "GD2",
                                    [this](const QVariant& v) { return a_.formato.figura(v, QStringLiteral("#0.000")); }));
        // The motor power is filled with the scope rows (section 4).
    }

    // Discharge minus suction pressure; a pressure that is not stored counts as zero, blank when
    // neither is.
    QString diferencial() const
    {
        const auto desc = Formato::numero(valorDe(d_.linha, "PRESSAO_DESCARGA"));
        const auto suc = Formato::numero(valorDe(d_.linha, "PRESSAO_SUCCAO"));
        if (!desc && !suc)
            return {};
        return pressaoImpressa(desc.value_or(0) - suc.value_or(0), a_.formato);
    }

    void materiais()
    {
        poe("valCorpo", familia("MATL_CORPO_HOR"));
        poe("valRotor", familia("MATL_ROTOR_HOR"));
        poe("valDesgaste1", familia("MATL_ANEL_DESGASTE_CORPO_HOR"));
        poe("valDesgaste2", familia("MATL_ANEL_DESGASTE_ROTOR_HOR"));
        poe("valEixo", familia("MATL_EIXO_HOR"));
        poe("valLuvaEixo", familia("MATL_LUVA_PROTETORA_EIXO_HOR"));
        if (campo(d_.linha, QStringLiteral("MODELO")) == QLatin1String("OXRATEMS")) {
            // Captions: the layout translates them from Portuguese.
            poe("lblDesgaste1", QStringLiteral("Placa de Desgaste"));
            poe("lblDesgaste2", QString());
        }
    }

    void construtivos()
    {
        poe("valEstagios", construtivo("NUM_ESTAGIOS_CON"));
        poe("valSuccaoDiam", bocal("FLANGE_SUCCAO_DIAM_HOR"));
        poe("valSuccaoNorma", familia("FLANGE_SUCCAO_NORMA_HOR"));
        poe("valSuccaoClasse", familia("FLANGE_SUCCAO_CLASSE_HOR"));
        poe("valSuccaoPosicao", familia("FLANGE_SUCCAO_POSICAO_HOR"));
        poe("valDescargaDiam", bocal("FLANGE_DESCARGA_DIAM_HOR"));
        poe("valDescargaNorma", familia("FLANGE_DESCARGA_NORMA_HOR"));
        poe("valDescargaClasse", familia("FLANGE_DESCARGA_CLASSE_HOR"));
        poe("valDescargaPosicao", familia("FLANGE_DESCARGA_POSICAO_HOR"));
        poe("valCarcacaTipo", construtivo("CARCACA_TIPO"));
        poe("valCarcacaMontagem", construtivo("CARCACA_MONTAGEM"));
        poe("valRotorTipo", construtivo("ROTOR_TIPO_CON"));
        poe("valRotorEntrada", construtivo("ROTOR_ENTRADA"));
        poe("valRotorFluxo", construtivo("ROTOR_FLUXO_CON"));
        poe("valDiametroMax", construtivo("DIAM_ROTOR_INTERNO_MAX"));
        poe("valDiametroMin", construtivo("DIAM_ROTOR_INTERNO_MIN"));
        poe("valDiametroProj", diametrosProjeto(QStringLiteral("HORIZONTAL"), d_.familia, a_.formato, a_.traduz));
        poe("valMancaisTipo", construtivo("MANCAIS_TIPO"));
        poe("valMancaisLubrificacao", construtivo("MANCAIS_LUBRIFICACAO"));
        // One sealing, the one every page prints (vedacaoDaLinha), in the same words, in this
        // sheet's capitals; the packing with its material.
        const VedacaoEixo vedacao = vedacaoDaLinha(d_.linha, d_.familia, d_.acessorios);
        const QString nomeDaVedacao = nomeVedacao(vedacao);
        poe("valVedacao", tr(nomeDaVedacao).toUpper());
        poe("valVedacaoMaterial", vedacao == VedacaoEixo::Gaxeta ? familia("GAXETA_MAT_HOR") : QString());
        // The external sealing liquid: the line's when its scope says so ("Com"), or, where nothing
        // says, when it keeps a flow or pressure.
        const QString comLiquido = codigo(d_.familia, "VEDACAO_LIQ_EXT_HOR");
        liquidoAuxiliar("LiqVedacao",
                        comLiquido == QLatin1String("S") ||
                            (comLiquido.trimmed().isEmpty() && temFigura({"VEDACAO_VAZAO_HOR", "VEDACAO_PRESSAO_HOR"})),
                        "VEDACAO_VAZAO_HOR", "VEDACAO_PRESSAO_HOR");
        auto simNao = [this](const char* c) { return tr(codigo(d_.construtivos, c) == QLatin1String("N") ? "NÃO" : "SIM"); };
        poe("valRespiro", simNao("CONEXAO_AUX_RESPIRO"));
        poe("valDreno", simNao("CONEXAO_AUX_DRENO"));
        poe("valManometroAux", simNao("CONEXAO_AUX_MANOMETRO"));
        poe("valGotejamento", simNao("CONEXAO_AUX_GOTEJAMENTO"));
        poe("valSentido", tr(campo(d_.linha, QStringLiteral("SENTIDO_ROTACAO")) == QLatin1String("H") ? "HORÁRIO"
                                                                                                   : "ANTI-HORÁRIO"));
        QString pintura = tr(codigo(d_.familia, "PINTURA") == QLatin1String("E") ? "ESPECIAL" : "PADRÃO");
        const QString norma = familia("PINTURA_NORMA_HOR");
        if (!norma.isEmpty())
            pintura += QLatin1Char(' ') + tr("NORMA") + QLatin1Char(' ') + norma;
        poe("valPintura", pintura);
        liquidoAuxiliar("Refrigeracao", temFigura({"LIQ_REFRIG_BOMBA_VAZAO", "LIQ_REFRIG_BOMBA_PRESSAO"}),
                        "LIQ_REFRIG_BOMBA_VAZAO", "LIQ_REFRIG_BOMBA_PRESSAO");
    }

    // Whether the family row keeps a figure other than 0 in one of `colunas` (the scope stores 0
    // for a flow or pressure left empty).
    bool temFigura(std::initializer_list<const char*> colunas) const
    {
        return std::any_of(colunas.begin(), colunas.end(), [this](const char* c) {
            const std::optional<double> v = d_.familia ? Formato::numero(valorDe(*d_.familia, c)) : std::nullopt;
            return v && *v != 0.0;
        });
    }

    // A liquid the pump takes from outside (its sealing, its cooling; items "lbl", "val" and "uni" of
    // `nome` + "Vazao" and "Pressao"): for a line that has it, its flow and pressure as the scope page
    // shows them (liquidoExterno); for one that has not, "Não Previsto" where the flow's caption stands, no flow or pressure, no
    // unit (a package set's page leaves the row out: deixaDeFora).
    void liquidoAuxiliar(const char* nome, bool tem, const char* vazao, const char* pressao)
    {
        const auto item = [this, nome](const char* parte) {
            return std::ref(b_.item(QString::fromLatin1(parte).arg(QLatin1String(nome))));
        };
        if (tem) {
            liquidoExterno(QLatin1String(nome) + QLatin1String("Vazao"), vazao, false);
            liquidoExterno(QLatin1String(nome) + QLatin1String("Pressao"), pressao, true);
            return;
        }
        for (const char* parte : {"lbl%1Vazao", "uni%1Vazao", "lbl%1Pressao", "val%1Pressao", "uni%1Pressao"})
            item(parte).get().texto.clear();
        relatorio::Item& v = item("val%1Vazao");
        v.texto = ehTorvegolt(campo(d_.linha, QStringLiteral("MODELO"))) ? QString() : tr("Não Previsto");
        v.x = item("lbl%1Vazao").get().x;
    }

    // An external liquid's flow (kept in l/min) or pressure (kgf/cm²), "val" and "uni" items of
    // `nome`, as the scope page shows it: in the unit of the proposal's standard (unidadesGuardadas).
    void liquidoExterno(const QString& nome, const char* coluna, bool pressao)
    {
        const PadraoUnidades& pu = a_.contexto.unidades;
        const UnidadesGuardadas us = unidadesGuardadas(pu.fq, pu.q, pu.fpr, pu.pr, pu.fl, pu.l, pu.fh, pu.h);
        const UnidadeGuardada& u = pressao ? us.pressao : us.vazaoLiquido;
        const QString valor = QStringLiteral("val") + nome;
        if (u.convertida()) {
            const std::optional<double> guardado = d_.familia ? Formato::numero(valorDe(*d_.familia, coluna)) : std::nullopt;
            b_.item(valor).texto =
                guardado ? a_.formato.figura(*guardado * u.porGuardada, QStringLiteral("#0.000")) : familia(coluna);
            b_.item(QStringLiteral("uni") + nome).texto = u.legenda;
        } else {
            b_.item(valor).texto = familia(coluna);
        }
    }

    void acessorios()
    {
        const QString naoPrevisto = tr("Não Previsto");
        // An item of the scope the line has no row of: not included when the line's scope was saved,
        // said as every page says it (textoDoFornecedor); nothing chosen yet on a line without rows.
        const auto semLinha = [this](const char* tipo, const QString& semEscopo) {
            const std::optional<propostas::Fornecedor> quem = fornecedorDoItem(d_.acessorios, QLatin1String(tipo));
            return quem ? textoDoFornecedor(*quem, a_.traduz) : semEscopo;
        };
        poe("valBase", semLinha("BASE", tr("Não  Previsto")));
        poe("valLuva", semLinha("LUVA ELASTICA", naoPrevisto));
        poe("valProtetor", semLinha("LUVA ELASTICA", naoPrevisto));
        poe("valSelo", naoPrevisto);
        poe("valPlano", naoPrevisto);
        poe("valMotor", semLinha("ACIONADOR", naoPrevisto));
        poe("valManometro", semLinha("MANOMETRO", naoPrevisto));
        poe("valManovacuometro", semLinha("MANOVACUOMETRO", naoPrevisto));
        const bool comProtetor = std::any_of(d_.acessorios.begin(), d_.acessorios.end(), [](const QSqlRecord& r) {
            return campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA")) == QLatin1String("PROTETOR") &&
                   !propostas::foraDoFornecimento(r);
        });
        poe("valPesoBomba", pesoDaBomba(a_.formato, d_.construtivos));
        pesoComUnidade("PesoMotor", {});
        pesoComUnidade("PesoBase", {});
        QString codigoLuva;
        bool comLuva = false;
        for (const QSqlRecord& r : d_.acessorios) {
            auto ca = [&r](int n) { return campo(r, QStringLiteral("CA%1").arg(n)); };
            auto v = [this, &r](int n) { return a_.valor(r, QStringLiteral("CA%1").arg(n)); };
            const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
            if (tipo == QLatin1String("BASE")) {
                poe("valBase", baseImpressa(ca(1).isEmpty() ? QString() : v(1), a_.traduz));
                pesoComUnidade("PesoBase", pesoDoEscopo(d_.linha, r, QStringLiteral("CA2"), a_.formato, a_.traduz));
            }
            if (tipo == QLatin1String("LUVA ELASTICA")) {
                const propostas::Fornecedor quem = propostas::fornecedor(r);
                if (quem != propostas::Fornecedor::Fabricante) {
                    // The client's coupling (or none) and its guard, in the words of every page.
                    poe("valLuva", textoDoFornecedor(quem, a_.traduz));
                    poe("valLuvaModelo", QString());
                    poe("valProtetor", textoDoFornecedor(quem, a_.traduz));
                    continue;
                }
                // A coupling the maker supplies whose maker or model was left to choose prints
                // "a definir" there (valorDoItem), as every page of the line does.
                if (!ca(5).isEmpty() || itemDoFabricante(d_.linha, r)) {
                    poe("valLuva", valorDoItem(d_.linha, r, QStringLiteral("CA5"), a_.formato, a_.traduz));
                    poe("valLuvaModelo", valorDoItem(d_.linha, r, QStringLiteral("CA3"), a_.formato, a_.traduz));
                } else {
                    poe("valLuva", naoPrevisto);
                    poe("valLuvaModelo", QString());
                }
                // The guard of the maker's coupling: its material; a guard in the scope (its row)
                // without one, included; none, not included, as the scope lists it.
                poe("valProtetor", !ca(4).isEmpty() ? v(4)
                                   : comProtetor    ? tr("Incluso")
                                                    : textoDoFornecedor(propostas::Fornecedor::NaoIncluso, a_.traduz));
                comLuva = true;
                codigoLuva = campo(r, QStringLiteral("CODIGO_SYMIX"));
            }
            if (tipo.toUpper() == QLatin1String("SELO MECANICO")) {
                poe("valSelo", juntaPartes({v(2), v(1), v(3)}));
                poe("valPlano", v(4));
            }
            if (tipo == QLatin1String("ACIONADOR") && propostas::fornecedor(r) == propostas::Fornecedor::NaoIncluso) {
                poe("valMotor", textoDoFornecedor(propostas::Fornecedor::NaoIncluso, a_.traduz));
                continue;
            }
            if (tipo == QLatin1String("ACIONADOR")) {
                const PotenciaImpressa potencia =
                    potenciaDoAcionador(d_.linha, r, a_.contexto.unidades.p, a_.formato, a_.traduz);
                poe("valMotor", textoMotor(r, potencia));
                poe("valPotenciaMotor", potencia.valor);
                poe("uniPotenciaMotor", potencia.unidade);
                pesoComUnidade("PesoMotor", pesoDoEscopo(d_.linha, r, QStringLiteral("CA13"), a_.formato, a_.traduz));
            }
            // A gauge: its supplier's name, the client's in the words of every page.
            const auto instrumento = [&] {
                const propostas::Fornecedor quem = propostas::fornecedor(r);
                return quem == propostas::Fornecedor::Fabricante ? v(1) : textoDoFornecedor(quem, a_.traduz);
            };
            if (tipo == QLatin1String("MANOMETRO"))
                poe("valManometro", instrumento());
            if (tipo == QLatin1String("MANOVACUOMETRO"))
                poe("valManovacuometro", instrumento());
            for (int i = 1; i <= 3; ++i)
                if (tipo == QStringLiteral("OUTROS%1").arg(i)) {
                    b_.item(QStringLiteral("lblOutros%1").arg(i)).texto =
                        nomeDoAcessorioImpresso(r, QStringLiteral("H"), d_.regra(), a_.formato, a_.traduz);
                    b_.item(QStringLiteral("valOutros%1").arg(i)).texto = tr("INCLUSO");
                }
        }
        if (comLuva) {
            const auto peso = db::first(a_.db, QStringLiteral("SELECT ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = ?"),
                                        {codigoLuva});
            poe("valPesoLuva", a_.valor(peso, QStringLiteral("ACESSORIO_PESO")));
        }
        b_.item(QStringLiteral("uniPesoLuva")).visivel = !b_.item(QStringLiteral("valPesoLuva")).texto.trimmed().isEmpty();
    }

    // The motor of an "ACIONADOR" row: the customer's (power and frame), an engine's (make and
    // power) or an electric motor's data; the power in the unit it is held in (potenciaDoAcionador).
    QString textoMotor(const QSqlRecord& r, const PotenciaImpressa& potencia) const
    {
        auto ca = [&r](int n) { return campo(r, QStringLiteral("CA%1").arg(n)); };
        auto v = [this, &r](int n) { return a_.valor(r, QStringLiteral("CA%1").arg(n)); };
        if (ca(6).toUpper() == QLatin1String("MOTOR CLIENTE"))
            return juntaPartes({tr("CLIENTE"), potencia.texto(), v(1)});
        // A motor left to choose whole: "a definir", no details; a maker left to choose, the same
        // words in its place.
        if (acionadorADefinir(d_.linha, r))
            return textoADefinir(a_.traduz);
        const QString fabricante = valorDoItem(d_.linha, r, QStringLiteral("CA2"), a_.formato, a_.traduz);
        if (!propostas::acionadorEletrico(ca(5), ca(2)))
            return juntaPartes({fabricante, potencia.texto()});
        return juntaPartes({fabricante, potencia.texto(), ca(11).isEmpty() ? QString() : v(11) + QLatin1Char(' ') + tr("Pólos"),
                            v(1), v(4), v(8), tr(ca(10) == QLatin1String("1") ? "Monofásico" : "Trifásico")});
    }

    const AmbienteFolhas& a_;
    Banda& b_;
    const DadosPagina& d_;
};

} // namespace

relatorio::Relatorio folhaHorizontal(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("DSheet_HP");
    r.titulo = QStringLiteral("Data Sheet Horizontal");
    r.papel = relatorio::Papel::A4;
    r.linhas = int(linhas.size());
    r.detalhe = bandaHorizontal();
    r.antesDetalhe = [a, linhas](Banda& b, int i, const relatorio::InfoPagina&) {
        const DadosPagina d =
            leDadosPagina(a.db, a.contexto.chave, linhas.at(std::size_t(i)), QStringLiteral("HORIZONTAL"), QStringLiteral("H"));
        PaginaHorizontal(a, b, d).preenche();
    };
    return r;
}

} // namespace vortiga::documentos
