// The horizontal pump page of the simplified proposal: operating data, construction data and the
// material captions of a line of the family "H".
#include "documents/FaxComum.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/ValoresLinha.h"
#include "manual/Cabecalho.h"
#include "proposals/Acionador.h"

#include <cmath>

namespace vortiga::documentos::fax {

namespace {

QString valor(const QSqlRecord& r, const char* coluna)
{
    return campo(r, QLatin1String(coluna));
}

QString valor(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return campo(r, QLatin1String(coluna));
}

// A whole number of a row: nothing for a null, empty or non-numeric value.
std::optional<long long> inteiro(const std::optional<QSqlRecord>& r, const char* coluna)
{
    if (!r)
        return std::nullopt;
    const auto v = Formato::numero(r->value(QLatin1String(coluna)));
    if (!v)
        return std::nullopt;
    return std::llround(*v);
}

// The engine of an engine-driven set (its driver row as the engine-driven editor writes it: CA1
// maker, CA2 model, CA3 speed, CA4 power, CA5 fuel): maker and model, and in `detalhes` its power
// with its unit, speed and fuel.
QString textoMotorCombustao(const PaginaFax& p, const QSqlRecord& r, const PotenciaImpressa& potencia, QString& detalhes)
{
    const auto ca = [&p, &r](const char* c) { return p.impresso(r, c); };
    QStringList d;
    if (!potencia.texto().isEmpty())
        d << potencia.texto();
    if (!ca("CA3").isEmpty())
        d << ca("CA3") + QStringLiteral(" rpm");
    if (!ca("CA5").isEmpty())
        d << ca("CA5");
    detalhes = d.join(QStringLiteral(" / "));
    return QStringList{ca("CA1"), ca("CA2")}.join(QLatin1Char(' ')).trimmed();
}

// The details line of another driver row: its power with its unit; for the customer's motor the
// frame; for an electric motor its protection, frame, voltage and phases; for an engine (a make or
// driver kind that names one) its speed.
QString detalhesAcionador(const PaginaFax& p, const QSqlRecord& r, const PotenciaImpressa& potencia, bool cliente)
{
    const auto ca = [&p, &r](const char* c) { return p.impresso(r, c); };
    if (cliente)
        return juntaPartes({potencia.texto(), ca("CA1")});
    if (!propostas::acionadorEletrico(valor(r, "CA5"), valor(r, "CA2")))
        return juntaPartes({potencia.texto(), ca("CA12").isEmpty() ? QString() : ca("CA12") + QStringLiteral(" rpm")});
    return juntaPartes({potencia.texto(), ca("CA4"), ca("CA1"), ca("CA8"),
                          valor(r, "CA10") == QLatin1String("1") ? p.traduz(QStringLiteral("Monofásico"))
                                                                 : p.traduz(QStringLiteral("Trifásico"))});
}

} // namespace

CorpoFax corpoHorizontal(PaginaFax& p)
{
    using namespace curvas;
    const auto& tr = p.traduz;
    const Formato& f = p.formato;
    const QSqlRecord& l = p.registro;
    const QVariantList chave{p.pedido.chave.numero, p.pedido.chave.versao, p.linha};
    const std::optional<QSqlRecord> familia =
        db::first(p.db,
                  QStringLiteral("SELECT * FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                 "LINHA_PROPOSTA = ?"),
                  chave);

    const QString modelo = valor(l, "MODELO");
    const bool compacta = ehTorvegolt(modelo);
    // An engine-driven set's driver row holds its engine: maker, model, speed, power and fuel. Its
    // editor keeps no NPSH, efficiency, design diameter, absorbed power, base, coupling, shaft
    // sleeve or wear ring: the page prints no rows for them (a base or coupling it has still
    // prints, with its caption).
    const bool combustao = manual::letraEditor(modelo, valor(l, "TIPO_DATASHEET")) == QLatin1Char('E');
    const bool semDesempenho = compacta || (combustao && valor(l, "TIPO_SELECAO") == QLatin1String("S"));
    const QString q = valor(p.unidades, "Q_ORIGEM");
    const QString h = valor(p.unidades, "H_ORIGEM");
    // The power values are held in the standard's unit and printed unconverted, so their unit word
    // is the standard's whatever the language: another unit's word would misstate the value.
    const QString potencia = valor(p.unidades, "P_ORIGEM");
    auto numero = [&](const char* coluna, const char* formato) {
        return f.printf(l.value(QLatin1String(coluna)), QLatin1String(formato));
    };

    // Operating data.
    linhaFax(p, 1350, QStringLiteral("Vazão"), numero("VAZAO_NOMINAL", "%7.2f"), q);
    linhaFax(p, 1450, QStringLiteral("Amt"), numero("ALTURA_MANOMETRICA_TOTAL", "%7.2f"), h);
    if (!semDesempenho) {
        linhaFax(p, 1550, QStringLiteral("NPSH (Requerido)"), numero("NPSH_REQUERIDO", "%5.2f"), h);
        linhaFax(p, 1650, QStringLiteral("Rendimento"), numero("RENDIMENTO_NOMINAL", "%4.2f"), QStringLiteral("%"));
        linhaFax(p, 1750, QStringLiteral("Diam.Rotor Projeto"),
                 diametrosProjeto(QStringLiteral("HORIZONTAL"), familia, f, p.traduz), QStringLiteral("mm"));
    }
    linhaFax(p, 1850, QStringLiteral("Líquido Bombeado"), p.impresso(l, "LIQUIDO_BOMBEAR"));
    linhaFax(p, 1950, QStringLiteral("Temperatura"), temperaturaImpressa(l, f, p.traduz), QString::fromUtf8(kUnidadeTemperatura));
    const FiguraComUnidade densidade = pesoEspecificoImpresso(l, padraoUnidades(p.unidades), f);
    linhaFax(p, 2050, QStringLiteral("Densidade"), densidade.figura, densidade.unidade);
    linhaFax(p, 2150, QStringLiteral("Velocidade"), numero("ROTACAO_NOMINAL", "%d"), QStringLiteral("rpm"));
    const QString viscosidade = numero("VISCOSIDADE", "%7.2f");
    linhaFax(p, 2250, QStringLiteral("Viscosidade"), viscosidade);
    if (temPotenciaAbsorvida(l))
        linhaFax(p, 2350, QStringLiteral("Potência Consumida"), potenciaAbsorvidaImpressa(l, f), potencia);
    if (ehFigura(viscosidade))
        textoFax(p, 1550, 2250, viscosidadeImpressa(l, f).unidade, 10, Normal);

    // Construction data: the captions, then what the scope rows give, then the values.
    const char* legendas[] = {"Diam. Sucção",   "Posição",    "Classe Pressão", "Norma",
                              "Diam. Recalque", "Posição",    "Classe Pressão", "Norma",
                              "Construção",     "Mancais",    "Lubrificação",   "Rotação(v.l.acion)"};
    int y = 2900;
    for (const char* legenda : legendas) {
        linhaFax(p, y, QString::fromUtf8(legenda), {});
        y += 100;
    }
    linhaFax(p, 4300, QStringLiteral("Motor"), {});
    linhaFax(p, 4500, QStringLiteral("Vedação"), {});

    // The scope rows, in their fixed order; a later row of a kind stands over an earlier one, so
    // each place carries one text.
    QString base, luva, motor, detalhes;
    bool temLuva = false, temMotor = false;
    const QString naoIncluso = tr(QStringLiteral("Não Incluso"));
    const std::vector<QSqlRecord> acessorios =
        acessoriosDaLinha(p.db, valor(l, "NUM_PROPOSTA"), valor(l, "VERSAO_PROPOSTA"), l.value(QStringLiteral("LINHA_PROPOSTA")));
    for (const QSqlRecord& r : acessorios) {
        const QString tipo = valor(r, "ACESSORIO_PARA_BOMBA");
        if (tipo == QLatin1String("BASE")) {
            const QString ca1 = valor(r, "CA1");
            if (ca1 == QLatin1String("DOBRADA"))
                base = tr(QStringLiteral("Dobrada"));
            else if (ca1 == QLatin1String("ESTRUTURAL"))
                base = tr(QStringLiteral("Estrutural"));
            else if (ca1 == QLatin1String("LEVE"))
                base = tr(QStringLiteral("Leve"));
            else
                base = baseImpressa(ca1.isEmpty() ? QString() : tr(ca1), tr);
        }
        if (tipo == QLatin1String("LUVA ELASTICA")) {
            // The client's coupling (or none) in the words of every page; a model left to choose on
            // a coupling the maker supplies prints "a definir".
            const propostas::Fornecedor quem = propostas::fornecedor(r);
            luva = quem == propostas::Fornecedor::Fabricante ? valorDoItem(l, r, QStringLiteral("CA3"), f, tr)
                                                              : textoDoFornecedor(quem, tr);
            temLuva = true;
        }
        if (tipo == QLatin1String("ACIONADOR")) {
            temMotor = true;
            const PotenciaImpressa potenciaMotor = potenciaDoAcionador(l, r, potencia, f, tr);
            const propostas::Fornecedor quem = propostas::fornecedor(r);
            if (combustao && quem == propostas::Fornecedor::Fabricante) {
                motor = textoMotorCombustao(p, r, potenciaMotor, detalhes);
            } else {
                const bool cliente = quem == propostas::Fornecedor::Cliente;
                // The client's motor (or none) in the words of every page; a maker left to choose
                // prints "a definir"; a motor left to choose whole, no details either.
                motor = quem == propostas::Fornecedor::Fabricante ? valorDoItem(l, r, QStringLiteral("CA2"), f, tr)
                                                                   : textoDoFornecedor(quem, tr);
                detalhes = quem == propostas::Fornecedor::NaoIncluso || motor == naoIncluso || acionadorADefinir(l, r)
                               ? QString()
                               : detalhesAcionador(p, r, potenciaMotor, cliente);
            }
        }
    }
    // An item the line's saved scope has no row of is not included, said as every page says it (a
    // line without scope rows has nothing chosen yet: blank). The compact series and an
    // engine-driven set print no base or coupling.
    const auto semLinha = [&](const char* tipo) {
        const std::optional<propostas::Fornecedor> quem = fornecedorDoItem(acessorios, QLatin1String(tipo));
        return quem && *quem != propostas::Fornecedor::Fabricante ? textoDoFornecedor(*quem, tr) : QString();
    };
    if (!semDesempenho && base.isEmpty())
        base = semLinha("BASE");
    if (!semDesempenho && !temLuva) {
        luva = semLinha("LUVA ELASTICA");
        temLuva = !luva.isEmpty();
    }
    if (!temMotor) {
        motor = semLinha("ACIONADOR");
        temMotor = !motor.isEmpty();
    }
    // One sealing, the one every page prints.
    const QString nome = nomeVedacao(vedacaoDaLinha(l, familia, acessorios));
    const QString vedacao = nome.isEmpty() ? QString() : tr(nome);

    // The compact series and an engine-driven set have no base and coupling captions; a value it
    // prints has its caption.
    if (!semDesempenho || !base.isEmpty())
        linhaFax(p, 4100, QStringLiteral("Base"), {});
    if (!semDesempenho || (temLuva && !luva.isEmpty()))
        linhaFax(p, 4200, QStringLiteral("Luva Elástica"), {});
    if (temLuva)
        textoFax(p, xDoValor(p, 4200), 4200, luva, 10, Negrito | Italico);
    if (temMotor) {
        textoFax(p, xDoValor(p, 4300), 4300, motor, 10, Negrito | Italico);
        textoFax(p, 350, 4400, detalhes, 10, Negrito | Italico);
    }
    textoFax(p, xDoValor(p, 4500), 4500, vedacao, 10, Negrito | Italico);

    const QString valores[] = {
        p.bocal(familia, "FLANGE_SUCCAO_DIAM_HOR"),
        p.impresso(familia, "FLANGE_SUCCAO_POSICAO_HOR"),
        p.impresso(familia, "FLANGE_SUCCAO_CLASSE_HOR"),
        p.impresso(familia, "FLANGE_SUCCAO_NORMA_HOR"),
        p.bocal(familia, "FLANGE_DESCARGA_DIAM_HOR"),
        p.impresso(familia, "FLANGE_DESCARGA_POSICAO_HOR"),
        p.impresso(familia, "FLANGE_DESCARGA_CLASSE_HOR"),
        p.impresso(familia, "FLANGE_DESCARGA_NORMA_HOR"),
        p.impresso(p.construtivos, "CARCACA_MONTAGEM"),
        p.impresso(p.construtivos, "MANCAIS_TIPO"),
        p.impresso(p.construtivos, "MANCAIS_LUBRIFICACAO"),
        valor(l, "SENTIDO_ROTACAO") == QLatin1String("H") ? tr(QStringLiteral("HORÁRIO"))
                                                          : tr(QStringLiteral("ANTI-HORÁRIO")),
        base,
    };
    y = 2900;
    for (const QString& v : valores) {
        textoFax(p, xDoValor(p, y), y, v, 10, Negrito | Italico);
        y += 100;
    }

    // Material captions; the foot draws the values. The compact series names only casing and
    // impeller, and the other values it prints.
    CorpoFax c;
    c.familia = QStringLiteral("H");
    materiaisFax(p, c,
                 {{QStringLiteral("Carcaça"), p.impresso(familia, "MATL_CORPO_HOR")},
                  {QStringLiteral("Rotor"), p.impresso(familia, "MATL_ROTOR_HOR")},
                  {QStringLiteral("Eixo"), p.impresso(familia, "MATL_EIXO_HOR"), !compacta},
                  {QStringLiteral("Luva Protetora Eixo"), p.impresso(familia, "MATL_LUVA_PROTETORA_EIXO_HOR"), !semDesempenho},
                  {modelo == QLatin1String("OXRATEMS") ? QStringLiteral("Placa Desgaste") : QStringLiteral("Anel de Desgaste"),
                   p.impresso(familia, "MATL_ANEL_DESGASTE_CORPO_HOR"), !semDesempenho}});
    c.diamInterno = int(inteiro(familia, "ROTOR_DIA_PROJ_INT_HOR").value_or(0));
    c.diamExterno = int(inteiro(familia, "ROTOR_DIA_PROJ_EXT_HOR").value_or(0));
    return c;
}

} // namespace vortiga::documentos::fax
