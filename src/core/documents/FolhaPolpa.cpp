// The full data sheet of a slurry pump line ("DSheet_LP"): one A4 page per line with the slurry
// feed conditions, the operating and construction data of the POLPA row, the materials of the
// model's combination, the scope rows of the line and the weights they store.
//
// The fixed captions are translated when the page is laid out; every stored value prints as the
// sheets print values (AmbienteFolhas::valor), the fixed words of the rotation, coupling and
// drive texts in the print language.
#include "documents/FolhaPolpaSubmersa.h"
#include "documents/TiposEscopo.h"
#include "documents/ValoresLinha.h"
#include "proposals/Acionador.h"
#include "text/Texto.h"

#include "db/Sql.h"

#include <QSqlQuery>

#include <array>

namespace vortiga::documentos {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::Fonte;
using relatorio::TipoItem;

namespace {

using folhas::ca;
using folhas::Colunas;
using folhas::guardado;
using folhas::kLegenda;
using folhas::kValor;
using folhas::linha;
const Fonte kCabecalho = relatorio::fonte(10, true);
const Fonte kSecao = relatorio::fonte(12, true, false, true, QStringLiteral("MS Sans Serif"));

// The nine parts of the materials section: item name, caption, part name matched, position.
struct Peca {
    const char* nome;
    const char* legenda;
    const char* peca;
    double xLegenda, xValor, topo;
};

const std::array<Peca, 9> kPecas{{
    {"Carcaca", "Carcaça", "CARCAÇA", 3.3, 25.1, 194.3},
    {"Base", "Base", "BASE", 56.9, 80.7, 194.3},
    {"Revestimento", "Revestimento", "REVESTIMENTO", 117.1, 147.2, 194.3},
    {"Eixo", "Eixo", "EIXO", 3.3, 25.1, 199.2},
    {"Rotor", "Rotor", "ROTOR", 56.9, 80.7, 199.2},
    {"Pedestal", "Pedestal", "PEDESTAL", 117.1, 147.2, 199.2},
    {"Gaxetas", "Gaxetas", "GAXETAS", 3.3, 25.1, 204.2},
    {"LuvaEixo", "Luva do Eixo", "LUVA PROT. DO EIXO", 56.9, 80.7, 204.2},
    {"Rolamentos", "Rolamentos", "ROLAMENTOS", 117.1, 147.2, 204.2},
}};

// The row the operating data have beyond the design's six (the absorbed power): the sections below
// move down by it.
constexpr double kLinhaSecao2 = 4.9;

// Characters of a coupling or drive text that still fit its row at 10 pt bold.
constexpr int kCaracteresLinha = 60;

const std::array<const char*, 6> kMalhas{"20", "35", "48", "100", "200", "M200"};
const std::array<double, 6> kColunasMalha{44.6, 70.4, 94.9, 120.1, 143.9, 168.0};

Banda bandaPolpa()
{
    Banda b{QStringLiteral("DSheet_LPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    figurasDaFolha(b, 155.4, 33.7, 15.2);
    b.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 41.7, 8.9, 148.2 - 41.7, 0,
            QStringLiteral("FOLHA DE DADOS - BOMBA DE POLPA"), relatorio::fonte(19, true), Alinhamento::Centro);

    // Header.
    b.quadro(QStringLiteral("shpCabecalho"), 0.3, 20.4, 188.6, 26.5, 3);
    b.rotulo(QStringLiteral("rCliente"), 2.0, 21.8, QStringLiteral("CLIENTE"), kCabecalho);
    b.rotulo(QStringLiteral("rReferencia"), 2.0, 28.1, QStringLiteral("REFERÊNCIA"), kCabecalho);
    b.rotulo(QStringLiteral("rItem"), 2.0, 34.1, QStringLiteral("ITEM"), kCabecalho);
    b.rotulo(QStringLiteral("rQtde"), 2.0, 40.3, QStringLiteral("QTDE"), kCabecalho);
    b.rotulo(QStringLiteral("rTag"), 98.2, 34.1, QStringLiteral("TAG"), kCabecalho);
    b.rotulo(QStringLiteral("rProposta"), 98.2, 40.3, QStringLiteral("PROPOSTA Nº"), kCabecalho);
    b.texto(QStringLiteral("vCliente"), 31.1, 21.8, {}, kValor);
    b.texto(QStringLiteral("vReferencia"), 31.1, 28.1, {}, kValor);
    b.texto(QStringLiteral("vItem"), 31.1, 34.1, {}, kValor);
    b.texto(QStringLiteral("vQtde"), 31.1, 40.3, {}, kValor);
    b.texto(QStringLiteral("vTag"), 128.0, 34.1, {}, kValor);
    b.texto(QStringLiteral("vProposta"), 128.0, 40.3, {}, kValor);
    b.quadro(QStringLiteral("shpModelo"), 0.3, 47.9, 188.6, 7.9, 3);
    b.rotulo(QStringLiteral("rModelo"), 38.4, 49.3, QStringLiteral("MODELO DA BOMBA:"), kCabecalho);
    b.texto(QStringLiteral("vModelo"), 83.7, 49.3, {}, kValor);
    b.texto(QStringLiteral("vTamanho"), 116.7, 49.3, {}, kValor);

    // 1- Feed conditions.
    b.quadro(QStringLiteral("shpSecao1"), 0.3, 56.9, 188.6, 50.8, 3);
    b.rotulo(QStringLiteral("rSecao1"), 3.6, 57.5, QStringLiteral("1- Condições de Alimentação:"), kSecao);
    const Colunas e1{3.6, 62.2, 80.4}, d1{110.8, 162.1, 175.0};
    b.rotulo(QStringLiteral("rTipoPolpa"), 3.6, 63.5, QStringLiteral("Tipo de Polpa"), kLegenda);
    b.texto(QStringLiteral("vTipoPolpa"), 28.1, 63.5, {}, kValor);
    linha(b, d1, {63.5, "DensidadePolpa", "Densidade da Polpa", "t/m3"});
    linha(b, e1, {68.5, "D50", "D50 - Estimado", "mícrons"});
    linha(b, Colunas{110.8, 162.1, 174.6}, {68.5, "ViscosidadePolpa", "Viscosidade da Polpa", "="});
    linha(b, e1, {73.1, "DensidadeSolidos", "Densidade Real dos Sólidos", "t/m3"});
    linha(b, d1, {73.1, "ConcPeso", "Conc. de Sólidos - Em Peso", "%"});
    linha(b, e1, {78.1, "TamanhoParticula", "Tamanho Max. Partícula", "mm"});
    linha(b, d1, {78.1, "ConcVolume", "Conc. de Sólidos - Em Volume", "%"});
    linha(b, e1, {83.0, "DensidadeFluido", "Densidade do Fluido", ""});
    b.texto(QStringLiteral("uDensidadeFluido"), e1.unidade, 83.0, {}, kLegenda); // the standard's unit
    linha(b, d1, {83.0, "VazaoPolpa", "Vazão de Polpa", ""});
    // The standard's unit, a little further right: a flow typed in another standard's unit takes
    // more digits ("440,287").
    b.texto(QStringLiteral("uVazaoPolpa"), d1.unidade + 3.5, 83.0, {}, kLegenda);
    linha(b, e1, {87.6, "ViscosidadeFluido", "Viscosidade do Fluido", "="});
    linha(b, d1, {87.6, "VazaoSolidos", "Vazão de Sólidos", "t/h"});
    b.rotulo(QStringLiteral("rGranulometria"), 3.6, 92.6, QStringLiteral("Análise Granulométrica dos sólidos"), kLegenda);
    b.rotulo(QStringLiteral("rMalha"), 23.2, 97.2, QStringLiteral("Malha"), kLegenda);
    b.rotulo(QStringLiteral("rRetida"), 23.2, 102.2, QStringLiteral("% Retida"), kLegenda);
    for (size_t i = 0; i < kMalhas.size(); ++i) {
        const QString m = QString::fromLatin1(kMalhas[i]);
        b.texto(QStringLiteral("vMalha") + m, kColunasMalha[i], 97.2, {}, kValor);
        b.texto(QStringLiteral("vRetida") + m, kColunasMalha[i], 102.2, {}, kValor);
    }

    // 2- Operating data: the line's figures in the units of the proposal's standard (filled with the
    // page), the slurry's own in the units they are typed in.
    b.quadro(QStringLiteral("shpSecao2"), 0.3, 108.2, 188.6, 35.2 + kLinhaSecao2, 3);
    b.rotulo(QStringLiteral("rSecao2"), 3.6, 109.1, QStringLiteral("2- Dados Operacionais:"), kSecao);
    const Colunas e2{3.6, 62.2, 80.4}, d2{110.8, 152.5, 170.7};
    const auto doPadrao = [&b](const Colunas& c, const folhas::Linha2& l) {
        linha(b, c, l);
        b.texto(QStringLiteral("u") + QString::fromLatin1(l.nome), c.unidade, l.topo, {}, kLegenda);
    };
    linha(b, e2, {113.8, "Ciclo", "Ciclo de Trabalho", "h/dia"});
    doPadrao(d2, {113.8, "NpshDisp", "NPSH Disponível", ""});
    linha(b, e2, {118.7, "Servico", "Serviço", ""});
    doPadrao(d2, {118.7, "NpshReq", "NPSH Requerido", ""});
    linha(b, e2, {123.4, "Temperatura", "Temperatura", kUnidadeTemperatura});
    linha(b, d2, {123.4, "VelSuccao", "Velocidade Sucção", "m/s"});
    doPadrao(e2, {128.3, "PressaoSuccao", "Pressão de Sucção", ""});
    linha(b, d2, {128.3, "VelDescarga", "Velocidade Descarga", "m/s"});
    doPadrao(e2, {133.0, "PressaoDescarga", "Pressão de Descarga", ""});
    linha(b, d2, {133.0, "VelPeriferica", "Veloc. Perif. Rotor", "m/s"});
    doPadrao(e2, {137.9, "Amt", "Altura Manométrica Total", ""});
    linha(b, d2, {137.9, "PressaoCarcaca", "Máx.Pressão Carcaça", "kgf/cm2"});
    doPadrao(e2, {137.9 + kLinhaSecao2, "PotAbsorvida", "Potência Absorvida", ""});

    // The sections below, one row lower.
    const double dy = kLinhaSecao2;

    // 3- Construction data.
    b.quadro(QStringLiteral("shpSecao3"), 0.3, 143.9 + dy, 188.6, 44.5, 3);
    b.rotulo(QStringLiteral("rSecao3"), 3.3, 144.9 + dy, QStringLiteral("3- Dados Construtivos:"), kSecao);
    const Colunas e3{3.3, 51.9, 67.5}, d3a{110.8, 145.9, 170.7}, d3{110.8, 152.5, 170.7};
    linha(b, e3, {150.5 + dy, "BocaSuccao", "Diâmetro Boca Sucção", ""});
    linha(b, d3a, {150.5 + dy, "Lubrificacao", "Lubrificação", ""});
    linha(b, e3, {155.1 + dy, "BocaRecalque", "Diâmetro Boca de Recalque", ""});
    linha(b, d3a, {155.1 + dy, "PosicaoEixo", "Posição do Eixo", ""});
    linha(b, e3, {159.4 + dy, "TipoRotor", "Tipo de Rotor", ""});
    linha(b, d3a, {159.4 + dy, "Rotacao", "Rotação", "rpm"});
    linha(b, e3, {164.0 + dy, "DiametroRotor", "Diâmetro do Rotor", "mm"});
    linha(b, d3a, {164.0 + dy, "Rendimento", "Rendimento", "%"});
    linha(b, e3, {168.7 + dy, "TipoVedacao", "Tipo de Vedação", ""});
    linha(b, d3, {168.7 + dy, "Sentido", "Sentido de Rotação (LA)", ""});
    linha(b, e3, {173.3 + dy, "TipoSelagem", "Tipo de Selagem", ""});
    doPadrao(d3, {173.3 + dy, "VazaoMinima", "Vazão Mínima Contínua", ""});
    linha(b, e3, {177.9 + dy, "VazaoAgua", "Vazão de água p/ gaxetas", "m3/h"});
    linha(b, d3, {177.9 + dy, "AlturaMaxima", "Altura Máxima de Projeto", "m"});
    // The gland water is the discharge pressure plus 1 kgf/cm²: in the pressure unit of the standard too.
    doPadrao(e3, {182.2 + dy, "PressaoAgua", "Pressão de água p/ gaxetas", ""});
    linha(b, Colunas{110.8, 172.6, 180.9}, {182.2 + dy, "PotenciaAgua", "Pot. Max. com Rotor Projeto em Água", "CV"});

    // 4- Materials.
    b.quadro(QStringLiteral("shpSecao4"), 0.3, 188.9 + dy, 188.6, 20.6, 3);
    b.rotulo(QStringLiteral("rSecao4"), 3.3, 189.8 + dy, QStringLiteral("4- Materiais:"), kSecao);
    for (const Peca& p : kPecas) {
        const QString n = QString::fromLatin1(p.nome);
        b.rotulo(QStringLiteral("rMat") + n, p.xLegenda, p.topo + dy, QString::fromUtf8(p.legenda), kLegenda);
        b.texto(QStringLiteral("vMat") + n, p.xValor, p.topo + dy, {}, n == QLatin1String("LuvaEixo") ? relatorio::fonte(9, true) : kValor);
    }

    // 5- Accessories.
    b.quadro(QStringLiteral("shpSecao5"), 0.3, 210.1 + dy, 188.6, 38.1, 3);
    b.rotulo(QStringLiteral("rSecao5"), 3.3, 211.7 + dy, QStringLiteral("5- Acessórios"), kSecao);
    b.rotulo(QStringLiteral("rBase"), 3.3, 217.6 + dy, QStringLiteral("Base Metálica Tipo"), kLegenda);
    b.texto(QStringLiteral("vBase"), 43.3, 217.6 + dy, {}, kValor);
    b.rotulo(QStringLiteral("rAcoplamento"), 3.3, 222.6 + dy, QStringLiteral("Acoplamento"), kLegenda);
    b.texto(QStringLiteral("vAcoplamento"), 43.3, 221.6 + dy, {}, kValor);
    b.rotulo(QStringLiteral("rAcionamento"), 3.3, 226.9 + dy, QStringLiteral("Acionamento"), kLegenda);
    b.texto(QStringLiteral("vAcionamento"), 43.3, 225.6 + dy, {}, kValor);
    b.texto(QStringLiteral("vOutros1"), 3.3, 231.5 + dy, {}, kValor);
    b.texto(QStringLiteral("vOutros2"), 3.3, 236.1 + dy, {}, kValor);
    b.texto(QStringLiteral("vOutros3"), 3.3, 241.4 + dy, {}, kValor);

    // 6- Weights.
    b.quadro(QStringLiteral("shpSecao6"), 0.3, 248.7 + dy, 188.6, 9.5, 3);
    b.rotulo(QStringLiteral("rSecao6"), 3.3, 249.4 + dy, QStringLiteral("6- Pesos"), kSecao);
    b.rotulo(QStringLiteral("rPesoBomba"), 27.5, 250.7 + dy, QStringLiteral("Bomba"), kLegenda);
    b.texto(QStringLiteral("vPesoBomba"), 44.6, 250.7 + dy, {}, kValor);
    b.rotulo(QStringLiteral("uPesoBomba"), 70.1, 250.7 + dy, QStringLiteral("Kg"), kLegenda);
    b.rotulo(QStringLiteral("rPesoMotor"), 92.3, 250.7 + dy, QStringLiteral("Motor"), kLegenda);
    b.texto(QStringLiteral("vPesoMotor"), 108.1, 250.7 + dy, {}, kValor);
    b.rotulo(QStringLiteral("uPesoMotor"), 130.3, 250.7 + dy, QStringLiteral("Kg"), kLegenda);
    return b;
}

// The texts of the drive rows, their fixed words in the print language and their values as every
// value prints (AmbienteFolhas::valor).

// The coupling text of a coupling row: maker, model, spacer and guard ("COM ESPAÇADOR"); a maker or
// model left to choose on a coupling the maker supplies prints "a definir" (valorDoItem).
QString textoLuva(const AmbienteFolhas& a, const QSqlRecord& linha, const QSqlRecord& r)
{
    const auto v = [&](int n) { return valorDoItem(linha, r, QStringLiteral("CA%1").arg(n), a.formato, a.traduz); };
    return a.traduz(QStringLiteral("LUVA ELÁSTICA")) + QLatin1Char(' ') + v(5) + QLatin1Char(' ') + v(3) +
           QLatin1Char(' ') + a.traduz(ca(r, 1) + QStringLiteral(" ESPAÇADOR")) + QLatin1Char(' ') +
           a.traduz(ca(r, 2) + QStringLiteral(" PROTETOR"));
}

QString textoPolias(const AmbienteFolhas& a, const QSqlRecord& r)
{
    const auto v = [&](int n) { return a.valor(r, QStringLiteral("CA%1").arg(n)); };
    const auto t = [&](const char* palavra) { return a.traduz(QString::fromUtf8(palavra)); };
    const auto polia = [&](int primeiro) {
        return t("Diam") + QLatin1Char(' ') + v(primeiro) + QStringLiteral("/ ") + t("Canais") + QLatin1Char(' ') +
               v(primeiro + 1) + QStringLiteral("/ ") + t("Perf") + QLatin1Char(' ') + v(primeiro + 2);
    };
    return t("POLIAS") + QStringLiteral(" - ") + t("Motora") + QStringLiteral(": ") + polia(2) + QLatin1Char(' ') +
           t("Movida") + QStringLiteral(": ") + polia(5);
}

// The driver: its make and power in the unit it is held in (potenciaDoAcionador); an electric
// motor's poles, frame, protection and voltage after them. A motor left to choose prints "a definir"
// (its maker or power alone, or the whole motor).
QString textoAcionamento(const AmbienteFolhas& a, const QSqlRecord& linha, const QSqlRecord& r)
{
    if (ca(r, 6) == QLatin1String("SEM MOTOR"))
        return {};
    const auto v = [&](int n) { return a.valor(r, QStringLiteral("CA%1").arg(n)); };
    // The client's motor is named his in the maker's place, with its power and frame.
    if (mesmoCodigo(ca(r, 6), QStringLiteral("MOTOR CLIENTE")))
        return juntaPartes({a.traduz(QStringLiteral("CLIENTE")) + QLatin1Char('/') +
                                potenciaDoAcionador(linha, r, a.contexto.unidades.p, a.formato, a.traduz).texto(),
                            v(1)});
    if (acionadorADefinir(linha, r))
        return textoADefinir(a.traduz);
    const QString motor = valorDoItem(linha, r, QStringLiteral("CA2"), a.formato, a.traduz) + QLatin1Char('/') +
                          potenciaDoAcionador(linha, r, a.contexto.unidades.p, a.formato, a.traduz).texto();
    if (!propostas::acionadorEletrico(ca(r, 5), ca(r, 2)))
        return motor;
    return juntaPartes({motor, ca(r, 11).isEmpty() ? QString() : v(11) + QLatin1Char(' ') + a.traduz(QStringLiteral("Pólos")),
                        v(1), v(4), v(8)});
}

void preenche(const AmbienteFolhas& a, int numero, Banda& b)
{
    const DadosPagina d = leDadosPagina(a.db, a.contexto.chave, numero, QStringLiteral("POLPA"), QStringLiteral("L"));
    const QSqlRecord& l = d.linha;
    const std::optional<QSqlRecord> daLinhaReg = l;
    const Formato& f = a.formato;
    auto poe = [&b](const char* nome, const QString& valor) { b.item(QString::fromLatin1(nome)).com(valor); };
    // Every stored value in the print language, its numbers in the page's format.
    auto daLinha = [&](const char* coluna) { return a.valor(daLinhaReg, QString::fromLatin1(coluna)); };
    auto daPolpa = [&](const char* coluna) { return a.valor(d.familia, QString::fromLatin1(coluna)); };
    auto doCatalogo = [&](const char* coluna) { return a.valor(d.construtivos, QString::fromLatin1(coluna)); };

    poe("vCliente", campo(d.proposta, QStringLiteral("NOME_FANTASIA")));
    poe("vReferencia", campo(d.proposta, QStringLiteral("NUM_SOLICITACAO_CLIENTE")));
    poe("vItem", guardado(f, daLinhaReg, QStringLiteral("LINHA_PROPOSTA")));
    poe("vQtde", guardado(f, daLinhaReg, QStringLiteral("QTD_BOMBAS")));
    poe("vTag", campo(l, QStringLiteral("TAG")));
    poe("vProposta", campo(l, QStringLiteral("NUM_PROPOSTA")));
    poe("vModelo", campo(l, QStringLiteral("MODELO")));
    poe("vTamanho", campo(l, QStringLiteral("TAMANHO")));

    poe("vTipoPolpa", daLinha("LIQUIDO_BOMBEAR"));
    poe("vDensidadePolpa", daPolpa("DENSIDADE_POLPA"));
    poe("vD50", daPolpa("D50"));
    // The slurry's viscosity is typed in the unit of the line's (the one unit of the sheet's form).
    poe("vViscosidadePolpa", daPolpa("VISCOSIDADE_POLPA"));
    poe("uViscosidadePolpa", unidadeViscosidade(campo(l, QStringLiteral("VISCOSIDADE_UNIDADE"))));
    poe("vDensidadeSolidos", daPolpa("DENSIDADE_SOLIDOS"));
    poe("vConcPeso", daPolpa("CONC_SOLIDOS_PESO"));
    poe("vTamanhoParticula", daPolpa("TAM_MAX_PARTICULA"));
    poe("vConcVolume", daPolpa("CONC_SOLIDOS_VOL"));
    const FiguraComUnidade densidade = pesoEspecificoImpresso(l, a.contexto.unidades, f);
    poe("vDensidadeFluido", densidade.figura);
    poe("uDensidadeFluido", densidade.unidade);
    // The line's duty figures in the units of the proposal's standard, as it keeps them.
    const PadraoUnidades& u = a.contexto.unidades;
    poe("vVazaoPolpa", daLinha("VAZAO_NOMINAL"));
    poe("uVazaoPolpa", u.unidade(Grandeza::Vazao));
    const FiguraComUnidade viscosidade = viscosidadeImpressa(l, f);
    poe("vViscosidadeFluido", viscosidade.figura);
    poe("uViscosidadeFluido", viscosidade.unidade);
    poe("vVazaoSolidos", daPolpa("VAZAO_SOLIDOS"));
    for (const char* m : kMalhas) {
        const QString s = QString::fromLatin1(m);
        b.item(QStringLiteral("vMalha") + s).com(a.valor(d.familia, QStringLiteral("LB_RET_MALHA_") + s));
        b.item(QStringLiteral("vRetida") + s).com(a.valor(d.familia, QStringLiteral("RET_MALHA_") + s));
    }

    poe("vCiclo", daPolpa("CICLO_TRAB"));
    poe("vNpshDisp", daLinha("NPSH_DISPONIVEL"));
    poe("uNpshDisp", u.unidade(Grandeza::Altura));
    poe("vServico", daLinha("SERVICO"));
    // The figures the selection computes, with the decimals every sheet prints them with.
    poe("vNpshReq", npshRequeridoImpresso(l, f));
    poe("uNpshReq", u.unidade(Grandeza::Altura));
    poe("vTemperatura", temperaturaImpressa(l, f, a.traduz));
    poe("vVelSuccao", daPolpa("VELOC_SUCCAO"));
    poe("vPressaoSuccao", pressaoImpressa(l.value(QStringLiteral("PRESSAO_SUCCAO")), f));
    poe("uPressaoSuccao", u.unidade(Grandeza::Pressao));
    poe("vVelDescarga", daPolpa("VELOC_RECALQUE"));
    poe("vPressaoDescarga", pressaoImpressa(l.value(QStringLiteral("PRESSAO_DESCARGA")), f));
    poe("uPressaoDescarga", u.unidade(Grandeza::Pressao));
    poe("vVelPeriferica", d.familia ? f.figura(d.familia->value(QStringLiteral("VELOC_PERIF")), QStringLiteral("#0.00")) : QString());
    poe("vAmt", daLinha("ALTURA_MANOMETRICA_TOTAL"));
    poe("uAmt", u.unidade(Grandeza::Altura));
    // The absorbed power every page prints (potenciaAbsorvidaImpressa).
    poe("vPotAbsorvida", potenciaAbsorvidaImpressa(l, f));
    poe("uPotAbsorvida", u.unidade(Grandeza::Potencia));
    poe("vPressaoCarcaca", daPolpa("PRESS_MAX_CARC"));

    poe("vBocaSuccao", a.bocal(d.construtivos, QStringLiteral("FLANGE_SUCCAO_DN1")));
    poe("vLubrificacao", daPolpa("MANCAIS_LUBRIFICACAO"));
    poe("vBocaRecalque", a.bocal(d.construtivos, QStringLiteral("FLANGE_DESCARGA_DN2")));
    poe("vPosicaoEixo", daPolpa("POSICAO_EIXO"));
    poe("vTipoRotor", doCatalogo("ROTOR_TIPO_CON"));
    poe("vRotacao", daLinha("ROTACAO_NOMINAL"));
    poe("vDiametroRotor", diametrosProjeto(QStringLiteral("POLPA"), d.familia, a.formato, a.traduz));
    poe("vRendimento", rendimentoImpresso(l, f));
    poe("vTipoVedacao", daPolpa("TIPO_VEDACAO"));
    // The direction is a code, printed in the print language.
    poe("vSentido", a.traduz(campo(l, QStringLiteral("SENTIDO_ROTACAO")) == QLatin1String("H") ? QStringLiteral("HORÁRIO")
                                                                                                 : QStringLiteral("ANTI-HORÁRIO")));
    poe("vTipoSelagem", vedacaoDaPolpa(d.familia, f, a.traduz)); // the seal every page prints
    poe("vVazaoMinima", f.figura(l.value(QStringLiteral("VAZAO_MINIMA_CONTINUA")), QStringLiteral("###0.0")));
    poe("uVazaoMinima", u.unidade(Grandeza::Vazao));
    poe("vVazaoAgua", daPolpa("VAZAO_AGUA_GAXETA"));
    poe("vAlturaMaxima", daPolpa("ALTURA_MAX_PROJ"));
    poe("vPressaoAgua", d.familia ? pressaoImpressa(d.familia->value(QStringLiteral("PRESSAO_AGUA_GAXETA")), f) : QString());
    poe("uPressaoAgua", u.unidade(Grandeza::Pressao));
    poe("vPotenciaAgua", daPolpa("POT_MAX_EM_AGUA"));

    // Materials of the model's combination, by part name.
    QSqlQuery q = db::exec(a.db, QStringLiteral("SELECT NOME_PECA, NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ?"),
                           {campo(l, QStringLiteral("MODELO")), campo(l, QStringLiteral("COMB_MATLS"))});
    while (q.next()) {
        const QString peca = q.value(0).toString();
        for (const Peca& p : kPecas)
            if (peca == QString::fromUtf8(p.peca))
                b.item(QStringLiteral("vMat") + QString::fromLatin1(p.nome)).com(a.valor(q.value(1)));
    }

    // The weights the rows store, as the other families' sheets print them: the pump's catalogue
    // weight, and the motor's that its driver row keeps (none for a line without a driver row or
    // whose motor is not supplied).
    poe("vPesoBomba", pesoDaBomba(f, d.construtivos));

    // Scope rows, in the order they are read; a later row of a kind replaces an earlier value. A
    // line without a driver row is one whose motor is not supplied (its scope's "Sem Motor"), as
    // every page says; the base and the coupling of a line whose scope was saved without them are
    // not included, in the same words (textoDoFornecedor), and a base not included has no material.
    poe("vAcionamento", a.traduz(QStringLiteral("Não Incluso")));
    const auto semLinha = [&](const char* tipo) {
        const std::optional<propostas::Fornecedor> quem = fornecedorDoItem(d.acessorios, QLatin1String(tipo));
        return quem ? textoDoFornecedor(*quem, a.traduz) : QString();
    };
    poe("vBase", semLinha("BASE"));
    if (!b.item(QStringLiteral("vBase")).texto.isEmpty())
        poe("vMatBase", b.item(QStringLiteral("vBase")).texto);
    poe("vAcoplamento", semLinha("LUVA ELASTICA"));
    b.item(QStringLiteral("uPesoMotor")).visivel = false; // no unit without a weight
    for (const QSqlRecord& r : d.acessorios) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        if (tipo == QLatin1String("BASE"))
            poe("vBase", a.valor(r, QStringLiteral("CA1")));
        else if (tipo == QLatin1String("LUVA") && ca(r, 1) == QLatin1String("COM"))
            poe("vAcoplamento", textoLuva(a, l, r));
        else if (tipo == QLatin1String("LUVA ELASTICA") && ca(r, 6) == QLatin1String("WQB"))
            poe("vAcoplamento", textoLuva(a, l, r)); // the elastic coupling as the slurry scope stores it
        else if (tipo == QLatin1String("POLIAS") && ca(r, 1) == QLatin1String("COM"))
            poe("vAcoplamento", textoPolias(a, r));
        else if (tipo == QLatin1String("ACIONADOR") && propostas::fornecedor(r) == propostas::Fornecedor::NaoIncluso)
            poe("vAcionamento", textoDoFornecedor(propostas::Fornecedor::NaoIncluso, a.traduz));
        else if (tipo == QLatin1String("ACIONADOR")) {
            poe("vAcionamento", textoAcionamento(a, l, r));
            const FiguraComUnidade peso = ca(r, 6) == QLatin1String("SEM MOTOR")
                                              ? FiguraComUnidade{}
                                              : pesoDoEscopo(l, r, QStringLiteral("CA13"), f, a.traduz);
            poe("vPesoMotor", peso.figura);
            b.item(QStringLiteral("uPesoMotor")).visivel = !peso.unidade.isEmpty();
        }
        else if (tipo == QLatin1String("OUTROS1"))
            poe("vOutros1", nomeDoAcessorioImpresso(r, QStringLiteral("L"), d.regra(), a.formato, a.traduz));
        else if (tipo == QLatin1String("OUTROS2"))
            poe("vOutros2", nomeDoAcessorioImpresso(r, QStringLiteral("L"), d.regra(), a.formato, a.traduz));
        else if (tipo == QLatin1String("OUTROS3"))
            poe("vOutros3", nomeDoAcessorioImpresso(r, QStringLiteral("L"), d.regra(), a.formato, a.traduz));
    }

    // A coupling or drive text too long for the row at 10 pt (the pulley text always is) prints at
    // 8 pt, so it ends inside the section's frame.
    for (const char* nome : {"vAcoplamento", "vAcionamento"}) {
        relatorio::Item& i = b.item(QString::fromLatin1(nome));
        if (i.texto.size() > kCaracteresLinha)
            i.fonte.pontos = 8;
    }

    // Long values and translated captions end before their unit, the next value or the frame.
    limitaAosVizinhos(b, a.opcoes());
}

} // namespace

relatorio::Relatorio folhaPolpa(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("DSheet_LP");
    r.titulo = QStringLiteral("FDPolpa");
    r.linhas = int(linhas.size());
    r.detalhe = bandaPolpa();
    r.antesDetalhe = [a, linhas](Banda& b, int i, const relatorio::InfoPagina&) { preenche(a, linhas.at(size_t(i)), b); };
    return r;
}

} // namespace vortiga::documentos
