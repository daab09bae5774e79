// The submersible ("B"), submersa ("S") and slurry ("L") pages of the simplified proposal: the
// model line's suffix and each family's operating, construction and material rows. The frame
// (header, headings, curve box) and the foot (scope, material values, prices) draw the rest.
#include "documents/FaxComum.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/ValoresLinha.h"
#include "proposals/Acionador.h"
#include "text/Texto.h"

#include <cmath>
#include <vector>

namespace vortiga::documentos::fax {

namespace {

const QString kZoqFendrix = QStringLiteral("ZOQ FENDRIX");
const QString kTorvegoltFendrix = QStringLiteral("TORVEGOLT FENDRIX");
const QString kTorvegoltSubmersa = QStringLiteral("TORVEGOLT SUBMERSA");

// Positions of the rows drawn outside the column scheme.
constexpr int kXUnidade = 1550;
constexpr int kXDetalhes = 350;

QString modelo(const PaginaFax& p)
{
    return campo(p.registro, QStringLiteral("MODELO"));
}

// Drainage models of the submersible family: no lower flange group, no shaft, sleeve and wear ring.
bool ehDrenagem(const QString& m)
{
    return m == kZoqFendrix || m == kTorvegoltFendrix;
}

// The line's family row of `tabela` (number, version and line of the page); none when missing.
std::optional<QSqlRecord> linhaFamilia(const PaginaFax& p, const char* tabela)
{
    return db::first(p.db,
                     QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(QLatin1String(tabela)),
                     {p.pedido.chave.numero, p.pedido.chave.versao, p.linha});
}

// The line's accessory rows in their fixed order; with a kind word, only the rows of that kind.
std::vector<QSqlRecord> acessorios(const PaginaFax& p, const QString& tipo = {})
{
    return acessoriosDaLinha(p.db, p.pedido.chave.numero, p.pedido.chave.versao, p.linha, tipo);
}

// The line's first "MOTOR" row; none when the line has no motor row (its columns read empty).
std::optional<QSqlRecord> linhaMotor(const PaginaFax& p)
{
    std::vector<QSqlRecord> r = acessorios(p, QStringLiteral("MOTOR"));
    if (r.empty())
        return std::nullopt;
    return r.front();
}

// A number column of a row: zero when the row is missing (printed "0" in its format), the value
// as stored otherwise (an empty or non-numeric value prints blank).
QVariant numero(const std::optional<QSqlRecord>& r, const QString& coluna)
{
    return r ? r->value(coluna) : QVariant(0);
}

QString linha(const PaginaFax& p, const QString& coluna)
{
    return campo(p.registro, coluna);
}

QString traduzido(const PaginaFax& p, const QString& t)
{
    return p.traduz ? p.traduz(t) : t;
}

// A whole number of millimetres for the curve box (0 when missing or not a number).
int inteiro(const QVariant& v)
{
    const auto n = Formato::numero(v);
    return n ? int(std::lround(*n)) : 0;
}

// The power unit: the standard's, whatever the language. The power values are held in that unit
// and printed unconverted, so another unit's word would misstate them.
QString unidadePotencia(const PaginaFax& p)
{
    return campo(p.unidades, QStringLiteral("P_ORIGEM"));
}

QString unidade(const PaginaFax& p, const char* coluna)
{
    return campo(p.unidades, QLatin1String(coluna));
}

// The rotation seen from the driver: the translated "HORÁRIO" for "H", else "ANTI-HORÁRIO".
QString rotacao(const PaginaFax& p)
{
    return traduzido(p, linha(p, QStringLiteral("SENTIDO_ROTACAO")) == QLatin1String("H") ? QStringLiteral("HORÁRIO")
                                                                                           : QStringLiteral("ANTI-HORÁRIO"));
}

// Text drawn outside the column scheme; the body's font (11 regular) is set back afterwards.
void textoSolto(PaginaFax& p, int x, int y, int tamanho, int estilo, const QString& t)
{
    p.tela.defineTamanhoFonte(tamanho);
    p.tela.defineEstiloFonte(estilo);
    p.tela.texto(x, y, t);
    p.tela.defineTamanhoFonte(11);
    p.tela.defineEstiloFonte(curvas::Normal);
}

// The viscosity row: its unit is the line's own, after the value in 10 regular.
void linhaViscosidade(PaginaFax& p)
{
    const QString viscosidade = p.formato.printf(p.registro.value(QStringLiteral("VISCOSIDADE")), QStringLiteral("%7.2f"));
    linhaFax(p, 2250, QStringLiteral("Viscosidade"), viscosidade);
    // The unit the line keeps its viscosity in, as every page prints it (viscosidadeImpressa).
    const QString u = viscosidadeImpressa(p.registro, p.formato).unidade;
    if (!u.isEmpty() && ehFigura(viscosidade))
        textoSolto(p, kXUnidade, 2250, 10, curvas::Normal, u);
}

QString formatoLinha(const PaginaFax& p, const char* coluna, const char* formato)
{
    return p.formato.printf(p.registro.value(QLatin1String(coluna)), QLatin1String(formato));
}

// Operating rows every family prints alike: flow and head.
void vazaoAmt(PaginaFax& p)
{
    linhaFax(p, 1350, QStringLiteral("Vazão"), formatoLinha(p, "VAZAO_NOMINAL", "%7.2f"), unidade(p, "Q_ORIGEM"));
    linhaFax(p, 1450, QStringLiteral("Amt"), formatoLinha(p, "ALTURA_MANOMETRICA_TOTAL", "%7.2f"), unidade(p, "H_ORIGEM"));
}

// Liquid, temperature, density (as every page prints it), speed and viscosity.
void liquidoAViscosidade(PaginaFax& p)
{
    linhaFax(p, 1850, QStringLiteral("Líquido Bombeado"), p.impresso(p.registro, "LIQUIDO_BOMBEAR"));
    linhaFax(p, 1950, QStringLiteral("Temperatura"), temperaturaImpressa(p.registro, p.formato, p.traduz), QString::fromUtf8(kUnidadeTemperatura));
    const FiguraComUnidade densidade = pesoEspecificoImpresso(p.registro, padraoUnidades(p.unidades), p.formato);
    linhaFax(p, 2050, QStringLiteral("Densidade"), densidade.figura, densidade.unidade);
    linhaFax(p, 2150, QStringLiteral("Velocidade"), formatoLinha(p, "ROTACAO_NOMINAL", "%d"), QStringLiteral("rpm"));
    linhaViscosidade(p);
}

} // namespace

QString sufixoModelo(PaginaFax& p)
{
    if (linha(p, QStringLiteral("TIPO_DATASHEET")) != QLatin1String("B") || ehDrenagem(modelo(p)))
        return {};
    // The motor's model after a slash; no slash for a line whose motor row names none.
    const QString motor = p.impresso(linhaMotor(p), "CA6");
    return motor.trimmed().isEmpty() ? QString() : QStringLiteral("  /") + motor;
}

CorpoFax corpoSubmersivel(PaginaFax& p)
{
    CorpoFax c;
    c.familia = QStringLiteral("B");
    const QString m = modelo(p);
    const bool drenagem = ehDrenagem(m);
    const bool zoq = m == kZoqFendrix;
    const std::optional<QSqlRecord> f = linhaFamilia(p, "SUBMERSIVEL");
    const std::optional<QSqlRecord> motor = linhaMotor(p);
    const std::optional<QSqlRecord>& k = p.construtivos;
    const QString potencia = unidadePotencia(p);

    // Operating data (no NPSH row in this family).
    vazaoAmt(p);
    if (!zoq) {
        linhaFax(p, 1650, QStringLiteral("Rendimento"), formatoLinha(p, "RENDIMENTO_NOMINAL", "%4.2f"), QStringLiteral("%"));
        linhaFax(p, 1750, QStringLiteral("Diam.Rotor Projeto"),
                 diametrosProjeto(QStringLiteral("SUBMERSIVEL"), f, p.formato, p.traduz), QStringLiteral("mm"));
    }
    liquidoAViscosidade(p);
    if (temPotenciaAbsorvida(p.registro))
        linhaFax(p, 2350, QStringLiteral("Pot.Consumida"), potenciaAbsorvidaImpressa(p.registro, p.formato), potencia);
    linhaFax(p, 2450, QStringLiteral("Tensão Operação"), drenagem ? p.impresso(motor, "CA4") : p.impresso(f, "TENSAO_OPERACAO"),
             QStringLiteral("V"));
    const PotenciaImpressa potenciaMotor = potenciaDoAcionador(p.registro, motor, potencia, p.formato, p.traduz);
    linhaFax(p, 2550, QStringLiteral("Potência do Motor"), potenciaMotor.valor, potenciaMotor.unidade);

    // Construction data: the discharge nozzles, each under its own caption: the outlet bend's
    // ("Curva") and the pump's ("Bomba"). A drainage model has one discharge nozzle, the pump's, as
    // every page prints it (grupoBocalDaBomba).
    auto bocal = [&](int y, const char* legenda, const QString& grupo) {
        auto coluna = [&grupo](const char* parte) {
            return QStringLiteral("FLANGE_%1_%2_SUBVEL").arg(grupo, QLatin1String(parte)).toLatin1();
        };
        linhaFax(p, y, QString::fromUtf8(legenda), p.bocal(f, coluna("DIAM").constData()));
        linhaFax(p, y + 100, QStringLiteral("Posição"), p.impresso(f, coluna("POSICAO").constData()));
        linhaFax(p, y + 200, QStringLiteral("Classe Pressão"), p.impresso(f, coluna("CLASSE").constData()));
        linhaFax(p, y + 300, QStringLiteral("Norma"), p.impresso(f, coluna("NORMA").constData()));
    };
    if (drenagem) {
        bocal(2900, "Diam. Recalque", grupoBocalDaBomba(f, true));
    } else {
        bocal(2900, "Diam. Rec.(Curva)", QStringLiteral("CURVA"));
        bocal(3300, "Diam. Rec.(Bomba)", QStringLiteral("BOMBA"));
    }
    linhaFax(p, 3700, QStringLiteral("Construção"), montagemDaLinha(f, k, p.formato, p.traduz));
    linhaFax(p, 3800, QStringLiteral("Mancais"), p.impresso(k, "MANCAIS_TIPO"));
    linhaFax(p, 3900, QStringLiteral("Lubrificação"), p.impresso(k, "MANCAIS_LUBRIFICACAO"));
    linhaFax(p, 4000, QStringLiteral("Rotação(v.l.acion)"), rotacao(p));
    linhaFax(p, 4100, QStringLiteral("Passagem Sólidos"), solidosDaLinha(p.registro, k, p.formato, p.traduz),
             QStringLiteral("mm"));
    linhaFax(p, 4200, QStringLiteral("Submergência Min"), p.impresso(k, "SUBMERGENCIA_MIN"), QStringLiteral("mm"));

    // Materials: captions here, values drawn by the foot; drainage models have casing and impeller only.
    auto outro = [&](const char* coluna) { return drenagem ? QString() : p.impresso(f, coluna); };
    materiaisFax(p, c,
                 {{QStringLiteral("Carcaça"), p.impresso(f, "MATL_CORPO_SUBVEL")},
                  {QStringLiteral("Rotor"), p.impresso(f, "MATL_ROTOR_BOMBA_SUBVEL")},
                  {QStringLiteral("Eixo"), outro("MATL_EIXO_SUBVEL"), !drenagem},
                  {QStringLiteral("Luva Protetora Eixo"), outro("MATL_LUVA_PROT_EIXO_SUBVEL"), !drenagem},
                  {QStringLiteral("Anéis Desgaste"), outro("MATL_ANEL_DESG_CORPO_SUBVEL"), !drenagem}});

    c.diamInterno = c.diamExterno = inteiro(numero(f, QStringLiteral("ROTOR_PROJETO_SUBVEL")));
    return c;
}

CorpoFax corpoSubmersa(PaginaFax& p)
{
    CorpoFax c;
    c.familia = QStringLiteral("S");
    const bool compacta = modelo(p) == kTorvegoltSubmersa;
    const std::optional<QSqlRecord> f = linhaFamilia(p, "SUBMERSA");

    // Operating data.
    vazaoAmt(p);
    if (!compacta) {
        linhaFax(p, 1550, QStringLiteral("NPSH (Requerido)"), formatoLinha(p, "NPSH_REQUERIDO", "%5.2f"), unidade(p, "H_ORIGEM"));
        linhaFax(p, 1650, QStringLiteral("Rendimento"), formatoLinha(p, "RENDIMENTO_NOMINAL", "%4.2f"), QStringLiteral("%"));
    }
    // Design diameters, in the order typed.
    const QVariant interno = numero(f, QStringLiteral("DIAM_ROTOR_PROJETO"));
    const QVariant externo = numero(f, QStringLiteral("DIAM_ROTOR_EXT_SUBSA"));
    linhaFax(p, 1750, QStringLiteral("Diam.Rotor Projeto"), diametrosProjeto(QStringLiteral("SUBMERSA"), f, p.formato, p.traduz),
             QStringLiteral("mm"));
    liquidoAViscosidade(p);
    if (temPotenciaAbsorvida(p.registro))
        linhaFax(p, 2350, QStringLiteral("Potência Consumida"), potenciaAbsorvidaImpressa(p.registro, p.formato),
                 unidadePotencia(p));

    // Construction data: the set's dimensions, then the motor. A set typed by hand keeps its
    // motor's voltage and power on its line (its motor row carries no data): printed from there
    // when the motor row has none; the power in the unit it was typed or stored in.
    const std::optional<QSqlRecord> motor = linhaMotor(p);
    const PotenciaImpressa potenciaDoMotor = potenciaDoAcionador(p.registro, motor, unidadePotencia(p), p.formato, p.traduz);
    linhaFax(p, 2900, QStringLiteral("Diam.Boca Roscada"), p.bocal(f, "DIAM_BOCA_ROSQUEADA_SUBSA"));
    linhaFax(p, 3000, QStringLiteral("Diam. Max. Grupo"), p.impresso(f, "DIAM_MAX_CONJ_SUBSA"), QStringLiteral("mm"));
    linhaFax(p, 3100, QStringLiteral("Diam. Min. Poço"), p.impresso(f, "DIAM_MIN_POCO_SUBSA"),
             f ? unidadeMilimetros(f->value(QStringLiteral("DIAM_MIN_POCO_SUBSA"))) : QString());
    linhaFax(p, 3200, QStringLiteral("Comprim. Grupo"), p.impresso(f, "COMPR_TOT_GRUPO_SUBSA"),
             QStringLiteral("mm"));
    if (compacta) {
        linhaFax(p, 3300, QStringLiteral("Motor"), p.impresso(motor, "CA6"));
        const QString tensao = p.impresso(motor, "CA7");
        linhaFax(p, 3400, QStringLiteral("Tensão Operação"),
                 tensao.isEmpty() ? p.impresso(f, "TENSAO_OPERACAO_SUBSA") : tensao, QStringLiteral("V"));
        linhaFax(p, 3500, QStringLiteral("Corrente"), p.impresso(motor, "CA8"));
        linhaFax(p, 3600, QStringLiteral("Proteção"), p.impresso(motor, "CA9"));
        linhaFax(p, 3700, QStringLiteral("Potência"), potenciaDoMotor.texto());
    } else {
        linhaFax(p, 3300, QStringLiteral("Potência Motor"), potenciaDoMotor.valor, potenciaDoMotor.unidade);
        linhaFax(p, 3400, QStringLiteral("Tensão Operação"), p.impresso(f, "TENSAO_OPERACAO_SUBSA"), QStringLiteral("V"));
        linhaFax(p, 3500, QStringLiteral("Corrente"), traduzido(p, QStringLiteral("TRIFÁSICA")));
        linhaFax(p, 3600, QStringLiteral("Frequência"), p.impresso(p.registro, "FREQUENCIA"), QStringLiteral("Hz"));
        linhaFax(p, 3700, QStringLiteral("Enrolamento"), p.impresso(f, "ENROLAMENTO_SUBSA"));
        linhaFax(p, 3800, QStringLiteral("Método Partida"), p.impresso(f, "METODO_PARTIDA_SUBSA"));
    }

    // Materials: the five values print for every model; the compact submersa names casing and
    // impeller, and the other values it prints.
    materiaisFax(p, c,
                 {{QStringLiteral("Carcaça"), p.impresso(f, "MATL_CORPO_BOMBA_SUBSA")},
                  {QStringLiteral("Rotor"), p.impresso(f, "MATL_ROTOR_BOMBA_SUBSA")},
                  {QStringLiteral("Eixo"), p.impresso(f, "MATL_EIXO_BOMBA_SUBSA"), !compacta},
                  {QStringLiteral("Luva Protetora Eixo"), p.impresso(f, "MATL_LUVA_MANCAL_SUBSA"), !compacta},
                  {QStringLiteral("Difusor"), p.impresso(f, "MATL_DIFUSOR_SUBSA"), !compacta}});

    c.diamInterno = inteiro(interno);
    c.diamExterno = inteiro(externo);
    return c;
}

CorpoFax corpoPolpa(PaginaFax& p)
{
    CorpoFax c;
    c.familia = QStringLiteral("L");
    const std::optional<QSqlRecord> f = linhaFamilia(p, "POLPA");
    const std::optional<QSqlRecord>& k = p.construtivos;

    // Operating data: no NPSH or efficiency rows; the absorbed power every page prints.
    vazaoAmt(p);
    const QVariant diametro = numero(f, QStringLiteral("ROTOR_DIAMETRO"));
    linhaFax(p, 1750, QStringLiteral("Diam.Rotor Projeto"), diametrosProjeto(QStringLiteral("POLPA"), f, p.formato, p.traduz),
             QStringLiteral("mm"));
    liquidoAViscosidade(p);
    if (temPotenciaAbsorvida(p.registro))
        linhaFax(p, 2350, QStringLiteral("Potência Consumida"), potenciaAbsorvidaImpressa(p.registro, p.formato),
                 unidadePotencia(p));

    // The accessory rows, walked once in stored order: base, coupling and driver. A later row of a
    // kind takes the place of an earlier one (one text per position). What the client supplies, or
    // what is not included, reads in the words of every page (textoDoFornecedor); a pulley drive
    // has no coupling (propostas::fornecedor).
    const QString naoIncluso = traduzido(p, QStringLiteral("Não Incluso"));
    const std::vector<QSqlRecord> linhas = acessorios(p);
    const auto semLinha = [&](const char* tipo) {
        const std::optional<propostas::Fornecedor> quem = fornecedorDoItem(linhas, QLatin1String(tipo));
        return quem && *quem != propostas::Fornecedor::Fabricante ? textoDoFornecedor(*quem, p.traduz) : QString();
    };
    QString base = semLinha("BASE");
    QString luva = semLinha("LUVA ELASTICA");
    // A line without a driver row is one whose motor is not supplied (its scope's "Sem Motor").
    QString motor = naoIncluso;
    QString detalhes;
    for (const QSqlRecord& r : linhas) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        const propostas::Fornecedor quem = propostas::fornecedor(r);
        if (tipo == QLatin1String("BASE")) {
            base = p.impresso(r, "CA1");
        } else if (tipo == QLatin1String("LUVA ELASTICA")) {
            // A model left to choose on a coupling the maker supplies prints "a definir".
            luva = quem == propostas::Fornecedor::Fabricante ? valorDoItem(p.registro, r, QStringLiteral("CA3"), p.formato, p.traduz)
                                                              : textoDoFornecedor(quem, p.traduz);
        } else if (tipo == QLatin1String("ACIONADOR")) {
            const QString fabricante = campo(r, QStringLiteral("CA2"));
            motor = quem == propostas::Fornecedor::Fabricante
                        ? valorDoItem(p.registro, r, QStringLiteral("CA2"), p.formato, p.traduz)
                        : textoDoFornecedor(quem, p.traduz);
            // The client's motor is named his, with its power and frame (as the horizontal page
            // names it); no details for a driver that is not supplied (stored in Portuguese or in the
            // print language), nor for a motor left to choose whole ("a definir" says it).
            if (quem == propostas::Fornecedor::Cliente) {
                detalhes = juntaPartes({potenciaDoAcionador(p.registro, r, unidadePotencia(p), p.formato, p.traduz).texto(),
                                        p.impresso(r, "CA1")});
            } else if (quem == propostas::Fornecedor::NaoIncluso || fabricante == naoIncluso ||
                       fabricante == QStringLiteral("Não Incluso") || acionadorADefinir(p.registro, r))
                detalhes.clear();
            else if (!propostas::acionadorEletrico(campo(r, QStringLiteral("CA5")), fabricante))
                detalhes = potenciaDoAcionador(p.registro, r, unidadePotencia(p), p.formato, p.traduz).texto();
            else
                detalhes = juntaPartes({potenciaDoAcionador(p.registro, r, unidadePotencia(p), p.formato, p.traduz).texto(),
                                          p.impresso(r, "CA4"), p.impresso(r, "CA1"), p.impresso(r, "CA8")});
        }
    }

    // Construction data: the sixteen rows of the horizontal page; flanges from the catalogue, their
    // positions from the family row.
    linhaFax(p, 2900, QStringLiteral("Diam. Sucção"), p.bocal(k, "FLANGE_SUCCAO_DN1"));
    linhaFax(p, 3000, QStringLiteral("Posição"), p.impresso(f, "FLANGE_SUCCAO_POSICAO_POLP"));
    linhaFax(p, 3100, QStringLiteral("Classe Pressão"), p.impresso(k, "FLANGE_SUCCAO_CLASSE_CON"));
    linhaFax(p, 3200, QStringLiteral("Norma"), p.impresso(k, "FLANGE_SUCCAO_NORMA_CON"));
    linhaFax(p, 3300, QStringLiteral("Diam. Recalque"), p.bocal(k, "FLANGE_DESCARGA_DN2"));
    linhaFax(p, 3400, QStringLiteral("Posição"), p.impresso(f, "FLANGE_DESCARGA_POSICAO_POLP"));
    linhaFax(p, 3500, QStringLiteral("Classe Pressão"), p.impresso(k, "FLANGE_DESCARGA_CLASSE_CON"));
    linhaFax(p, 3600, QStringLiteral("Norma"), p.impresso(k, "FLANGE_DESCARGA_NORMA_CON"));
    linhaFax(p, 3700, QStringLiteral("Construção"), p.impresso(k, "CARCACA_MONTAGEM"));
    linhaFax(p, 3800, QStringLiteral("Mancais"), p.impresso(k, "MANCAIS_TIPO"));
    linhaFax(p, 3900, QStringLiteral("Lubrificação"), p.impresso(k, "MANCAIS_LUBRIFICACAO"));
    linhaFax(p, 4000, QStringLiteral("Rotação(v.l.acion)"), rotacao(p));
    linhaFax(p, 4100, QStringLiteral("Base"), base);
    linhaFax(p, 4200, QStringLiteral("Luva Elástica"), luva);
    linhaFax(p, 4300, QStringLiteral("Motor"), motor);
    if (!detalhes.isEmpty())
        textoSolto(p, kXDetalhes, 4400, 10, curvas::Negrito | curvas::Italico, detalhes);
    linhaFax(p, 4500, QStringLiteral("Vedação"), vedacaoDaPolpa(f, p.formato, p.traduz));

    // Materials: every caption for every model; values drawn by the foot.
    materiaisFax(p, c,
                 {{QStringLiteral("Carcaça"), p.impresso(f, "MATL_CARCACA")},
                  {QStringLiteral("Rotor"), p.impresso(f, "MATL_ROTOR")},
                  {QStringLiteral("Eixo"), p.impresso(f, "MATL_EIXO")},
                  {QStringLiteral("Luva Protetora Eixo"), p.impresso(f, "MATL_LUVA")},
                  {QStringLiteral("Anéis Desgaste"), p.impresso(f, "MATL_REVESTIMENTO")}});

    c.diamInterno = c.diamExterno = inteiro(diametro);
    return c;
}

CorpoFax corpoDaLinha(PaginaFax& p)
{
    CorpoFax c;
    c.familia = linha(p, QStringLiteral("TIPO_DATASHEET"));
    const QSqlRecord& l = p.registro;
    // A value the line holds: not null, not blank and not 0 (as an empty field is saved).
    const auto tem = [&l](const QString& coluna) {
        const QVariant v = l.value(coluna);
        if (v.isNull() || v.toString().trimmed().isEmpty())
            return false;
        const std::optional<double> n = Formato::numero(v);
        return !n || *n != 0.0;
    };
    struct Operacional {
        const char* legenda;
        QString coluna;
        const char* formato; // nullptr: the value as every document prints it (translated)
        QString unidade;
        std::optional<QString> valor = std::nullopt; // a figure read by its own function
    };
    const FiguraComUnidade densidade = pesoEspecificoImpresso(l, padraoUnidades(p.unidades), p.formato);
    const Operacional operacionais[] = {
        {"Vazão", QStringLiteral("VAZAO_NOMINAL"), "%7.2f", unidade(p, "Q_ORIGEM")},
        {"Amt", QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), "%7.2f", unidade(p, "H_ORIGEM")},
        {"Líquido Bombeado", QStringLiteral("LIQUIDO_BOMBEAR"), nullptr, {}},
        {"Temperatura", QStringLiteral("TEMPERATURA_OPERACAO"), nullptr, QString::fromUtf8(kUnidadeTemperatura),
         temperaturaImpressa(l, p.formato, p.traduz)},
        {"Densidade", colunaPesoEspecifico(l), nullptr, densidade.unidade, densidade.figura},
        {"Velocidade", QStringLiteral("ROTACAO_NOMINAL"), "%d", QStringLiteral("rpm")},
        {"Viscosidade", QStringLiteral("VISCOSIDADE"), "%7.2f", viscosidadeImpressa(l, p.formato).unidade},
    };
    int y = 1350;
    for (const Operacional& o : operacionais) {
        if (!tem(o.coluna))
            continue;
        if (y == 1350)
            textoFax(p, 250, 1150, p.traduz(QStringLiteral("Dados Operacionais:")), 12, curvas::Negrito | curvas::Sublinhado);
        const QString valor = o.valor          ? *o.valor
                              : o.formato      ? p.formato.printf(l.value(o.coluna), QLatin1String(o.formato))
                                               : p.impresso(l.value(o.coluna));
        linhaFax(p, y, QString::fromUtf8(o.legenda), valor, o.unidade);
        y += 100;
    }

    // The curve box of a line made by the selection: its family's design diameters, when it has them.
    const ColunasDiametros d = colunasDiametrosProjeto(tabelaDaFamilia(c.familia.isEmpty() ? QChar() : c.familia.at(0)));
    if (!d.primeiro.isEmpty() && linha(p, QStringLiteral("TIPO_SELECAO")) == QLatin1String("A")) {
        const std::optional<QSqlRecord> f = linhaFamilia(p, tabelaDaFamilia(c.familia.at(0)).toLatin1().constData());
        c.diamInterno = inteiro(numero(f, d.primeiro));
        c.diamExterno = d.segundo.isEmpty() ? c.diamInterno : inteiro(numero(f, d.segundo));
    }
    return c;
}

} // namespace vortiga::documentos::fax
