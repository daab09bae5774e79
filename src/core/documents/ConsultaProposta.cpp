#include "documents/ConsultaProposta.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Formato.h"
#include "documents/ValoresLinha.h"
#include "proposals/Fornecimento.h"
#include "translation/Dicionario.h"
#include "units/Unidades.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace vortiga::documentos {

namespace {

// What the pages read of a proposal beside its lines, each read once for all of them: its accessory
// rows, its family rows and the catalogue's construction data of its sizes.
struct LidosConsulta {
    std::map<int, std::vector<QSqlRecord>> acessorios;              // by line, in acessoriosDaLinha's order
    std::map<QString, std::map<int, QSqlRecord>> familias;          // by family table, the first row of each line
    std::map<std::pair<QString, QString>, QSqlRecord> construtivos; // by model and size
};

LidosConsulta leLidos(const QSqlDatabase& db, const ChaveProposta& chave, const std::vector<QSqlRecord>& linhas);

std::optional<QSqlRecord> linhaFamilia(const LidosConsulta& lidos, const QString& tabela, const QSqlRecord& linha)
{
    const auto t = lidos.familias.find(tabela);
    if (t == lidos.familias.end())
        return std::nullopt;
    const auto r = t->second.find(linha.value(QStringLiteral("LINHA_PROPOSTA")).toInt());
    if (r == t->second.end())
        return std::nullopt;
    return r->second;
}

// A date as dd/mm/yyyy; any other value as stored.
QString dataTexto(const QVariant& v, const Formato& f)
{
    if (v.isNull())
        return {};
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : f.gravado(v);
}

using Valor = QString PaginaConsulta::*;
using P = PaginaConsulta;

// The flange and material values of a family's row, in the order of ColunasFamilia's columns.
constexpr Valor kFlanges[] = {&P::succaoDiam,   &P::succaoPosicao,   &P::succaoClasse,   &P::succaoNorma,
                              &P::recalqueDiam, &P::recalquePosicao, &P::recalqueClasse, &P::recalqueNorma};
constexpr Valor kMateriais[] = {&P::carcaca, &P::rotor, &P::eixo, &P::luva, &P::anel};

// Where a family's row keeps the page's values; nullptr: the family has no such column.
struct ColunasFamilia {
    const char* tipo = nullptr;            // TIPO_DATASHEET
    const char* tabela = nullptr;
    const char* flanges[8] = {};           // suction diameter, position, class, standard; then the discharge's
    const char* materiais[5] = {};         // casing, impeller, shaft, sleeve, wear ring
    const char* construcao = nullptr;      // instead of the model's construction
    const char* lubrificacao = nullptr;    // instead of the model's bearing lubrication
    const char* posicaoRecalque = nullptr; // a discharge position the family always has (a text)
};

constexpr ColunasFamilia kFamilias[] = {
    {.tipo = "H",
     .tabela = "HORIZONTAL",
     .flanges = {"FLANGE_SUCCAO_DIAM_HOR", "FLANGE_SUCCAO_POSICAO_HOR", "FLANGE_SUCCAO_CLASSE_HOR",
                 "FLANGE_SUCCAO_NORMA_HOR", "FLANGE_DESCARGA_DIAM_HOR", "FLANGE_DESCARGA_POSICAO_HOR",
                 "FLANGE_DESCARGA_CLASSE_HOR", "FLANGE_DESCARGA_NORMA_HOR"},
     .materiais = {"MATL_CORPO_HOR", "MATL_ROTOR_HOR", "MATL_EIXO_HOR", "MATL_LUVA_PROTETORA_EIXO_HOR",
                   "MATL_ANEL_DESGASTE_CORPO_HOR"}},
    {.tipo = "S",
     .tabela = "SUBMERSA",
     .flanges = {nullptr, nullptr, nullptr, nullptr, "DIAM_BOCA_ROSQUEADA_SUBSA"},
     .materiais = {"MATL_CORPO_BOMBA_SUBSA", "MATL_ROTOR_BOMBA_SUBSA", "MATL_EIXO_BOMBA_SUBSA",
                   "MATL_LUVA_MANCAL_SUBSA"},
     .posicaoRecalque = "VERTICAL"},
    {.tipo = "L", .tabela = "POLPA"},
    {.tipo = "V",
     .tabela = "VERTICAIS",
     .flanges = {"FLANGE_SUC_DIA_VER", "FLANGE_SUC_POSICAO_VER", "FLANGE_SUC_CLASS_VER", "FLANGE_SUC_NORMA_VER",
                 "FLANGE_DESC_DIA_VER", "FLANGE_DESC_POSICAO_VER", "FLANGE_DESC_CLASS_VER",
                 "FLANGE_DESC_NORMA_VER"},
     .materiais = {"MATL_CORPO_VER", "MATL_ROTOR_VER", "MATL_EIXO_VER", "MATL_LUVA_VER", "MATL_ANEL_DESG_CORPO_VER"},
     .lubrificacao = "MANC_ESCORA_LUBRIF_VER"},
    {.tipo = "B",
     .tabela = "SUBMERSIVEL",
     .flanges = {nullptr, nullptr, nullptr, nullptr, "FLANGE_BOMBA_DIAM_SUBVEL", "FLANGE_BOMBA_POSICAO_SUBVEL",
                 "FLANGE_BOMBA_CLASSE_SUBVEL", "FLANGE_BOMBA_NORMA_SUBVEL"},
     .materiais = {"MATL_CORPO_SUBVEL", "MATL_ROTOR_BOMBA_SUBVEL", "MATL_EIXO_SUBVEL", "MATL_LUVA_PROT_EIXO_SUBVEL",
                   "MATL_ANEL_DESG_CORPO_SUBVEL"},
     .construcao = "CARCACA_MONTAGEM_SUBVEL"},
};

// The model block of a line of a family the page knows: its flanges, materials and impeller.
void leFamilia(PaginaConsulta& p, const LidosConsulta& lidos, const QSqlRecord& l, const ColunasFamilia& c,
               const Formato& f)
{
    const std::optional<QSqlRecord> r = linhaFamilia(lidos, QString::fromLatin1(c.tabela), l);
    const auto v = [&](const char* coluna) { return r ? f.gravado(r->value(QString::fromLatin1(coluna))) : QString(); };
    // The nozzle diameters (the first of each four flange columns) as every document prints them.
    const auto bocal = [&](const char* coluna) {
        return r ? diametroBocalImpresso(r->value(QString::fromLatin1(coluna)), f, {}) : QString();
    };
    for (size_t i = 0; i < std::size(kFlanges); ++i)
        if (c.flanges[i])
            p.*kFlanges[i] = i % 4 == 0 ? bocal(c.flanges[i]) : v(c.flanges[i]);
    for (size_t i = 0; i < std::size(kMateriais); ++i)
        if (c.materiais[i])
            p.*kMateriais[i] = v(c.materiais[i]);
    if (c.posicaoRecalque)
        p.recalquePosicao = QString::fromLatin1(c.posicaoRecalque);
    // The installation the line holds; without one, the catalogue's mounting stays.
    if (c.construcao && !v(c.construcao).trimmed().isEmpty())
        p.construcao = v(c.construcao);
    if (c.lubrificacao)
        p.lubrificacao = v(c.lubrificacao);
    // The design diameters as every page of the offer prints them, in the order typed.
    const QString diametros = diametrosProjeto(QString::fromLatin1(c.tabela), r, f);
    if (!diametros.isEmpty())
        p.diametroRotor = diametros + QStringLiteral(" mm");
}

PaginaConsulta lePagina(const LidosConsulta& lidos, const QSqlRecord& l, const std::optional<QSqlRecord>& prop,
                        const PadraoUnidades& u, const Formato& f, const std::function<QString(const QString&)>& traduz)
{
    const auto tr = [&](const char* t) {
        const QString s = QString::fromUtf8(t);
        return traduz ? traduz(s) : s;
    };
    const auto v = [&](const std::optional<QSqlRecord>& r, const char* c) {
        return r ? f.gravado(r->value(QString::fromLatin1(c))) : QString();
    };
    const std::optional<QSqlRecord> linha = l;
    const QString blank = QStringLiteral(" ");

    PaginaConsulta p;
    p.nRef = tr("N/Ref.:") + blank + v(linha, "NUM_PROPOSTA") + QLatin1Char('-') + v(linha, "VERSAO_PROPOSTA");
    p.sRef = tr("S/Ref.:") + blank + v(prop, "NUM_SOLICITACAO_CLIENTE");
    p.item = tr("Item:") + blank + v(linha, "LINHA_PROPOSTA");
    p.data = tr("Data:") + blank + (prop ? dataTexto(prop->value(QStringLiteral("DATA_PROPOSTA")), f) : QString());
    p.quantidade = tr("Quantidade:") + blank +
                   quantidadeDaLinha(l.value(QStringLiteral("TIPO_DATASHEET")), l.value(QStringLiteral("QTD_BOMBAS")), f, traduz);
    p.tag = tr("Tag:") + blank + v(linha, "TAG");

    // Each figure with its unit; a value the line does not hold prints neither (comUnidade), nor does
    // a duty figure it keeps as 0, as an empty field is saved (a valve's flow and head): never "0 gpm".
    const auto naoNula = [&l](const char* coluna, const QString& impresso) {
        const std::optional<double> n = Formato::numero(l.value(QLatin1String(coluna)));
        return n && *n == 0.0 ? QString() : impresso;
    };
    p.vazao = comUnidade(naoNula("VAZAO_NOMINAL", v(linha, "VAZAO_NOMINAL")), u.q);
    p.amt = comUnidade(naoNula("ALTURA_MANOMETRICA_TOTAL", v(linha, "ALTURA_MANOMETRICA_TOTAL")), u.h);
    // The figures the selection works out, as every page prints them.
    p.npsh = comUnidade(naoNula("NPSH_REQUERIDO", npshRequeridoImpresso(l, f)), u.h);
    p.rendimento = comUnidade(naoNula("RENDIMENTO_NOMINAL", rendimentoImpresso(l, f)), QStringLiteral("%"));
    p.liquido = v(linha, "LIQUIDO_BOMBEAR");
    p.temperatura = comUnidade(temperaturaImpressa(l, f), QString::fromUtf8(kUnidadeTemperatura));
    const FiguraComUnidade densidade = pesoEspecificoImpresso(l, u, f);
    p.densidade = comUnidade(densidade.figura, densidade.unidade);
    p.velocidade = comUnidade(v(linha, "ROTACAO_NOMINAL"), QStringLiteral("rpm"));
    const FiguraComUnidade viscosidade = viscosidadeImpressa(l, f);
    p.viscosidade = comUnidade(viscosidade.figura, viscosidade.unidade);
    p.potencia = temPotenciaAbsorvida(l) ? comUnidade(potenciaAbsorvidaImpressa(l, f), u.p) : QString();

    const QString modelo = v(linha, "MODELO"), tamanho = v(linha, "TAMANHO");
    std::optional<QSqlRecord> constr;
    if (const auto c = lidos.construtivos.find({modelo, tamanho}); c != lidos.construtivos.end())
        constr = c->second;
    p.construcao = v(constr, "CARCACA_MONTAGEM");
    p.mancais = v(constr, "MANCAIS_TIPO");
    p.lubrificacao = v(constr, "MANCAIS_LUBRIFICACAO");

    const QString linhaModelo = tr("Conjunto Moto Bomba Modelo:") + blank + modelo + blank + tamanho;
    const QString familia = v(linha, "TIPO_DATASHEET");
    for (const ColunasFamilia& c : kFamilias)
        if (familia == QLatin1String(c.tipo)) {
            p.modelo = linhaModelo;
            leFamilia(p, lidos, l, c, f);
        }

    // The maker's scope, then what the client supplies, named his in the words of every page; what
    // is not included is in no scope; rows left from an earlier family of the line are not the line's.
    QStringList doCliente;
    std::optional<QSqlRecord> acionador;
    // The line's own rows (acessoriosDaLinha): a row kept under another family letter is not the line's.
    const QString letra = l.value(QStringLiteral("TIPO_DATASHEET")).toString().trimmed();
    const auto daLinha = lidos.acessorios.find(l.value(QStringLiteral("LINHA_PROPOSTA")).toInt());
    for (const QSqlRecord& r : daLinha == lidos.acessorios.end() ? std::vector<QSqlRecord>() : daLinha->second) {
        if (!letra.isEmpty() && r.value(QStringLiteral("TIPO_DATASHEET")).toString() != letra)
            continue;
        const QString tipo = r.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString();
        if (!acionador && (tipo.trimmed() == QLatin1String("ACIONADOR") || tipo.trimmed() == QLatin1String("MOTOR")))
            acionador = r;
        const propostas::Fornecedor quem = propostas::fornecedor(r);
        if (quem == propostas::Fornecedor::Fabricante)
            p.escopo << tipo;
        else if (quem == propostas::Fornecedor::Cliente)
            doCliente << tipo + QStringLiteral(" - ") + textoDoFornecedor(quem, traduz);
    }
    p.escopo << doCliente;
    // The line's motor as every page prints it: the set's driver in the unit its row keeps it in,
    // the line's motor where it has none.
    p.motor = potenciaDoAcionador(l, acionador, u.p, f, traduz).texto();
    return p;
}

// A value of the report: its item, where it stands and what it shows.
struct Referencia {
    const char* nome;
    double x, y;
    Valor valor;
};
constexpr Referencia kReferencias[] = {
    {"qrlNRef", 0, 0, &P::nRef},
    {"qrlSRef", 54.5, 0, &P::sRef},
    {"qrlData", 137.6, 0, &P::data},
    {"qrlItem", 0, 5.3, &P::item},
    {"qrlQuantidade", 54.5, 5.3, &P::quantidade},
    {"qrlTag", 137.6, 4.2, &P::tag},
};

// A captioned value of a section: its item (the caption's is the item + "Leg"), height, caption and value.
struct Campo {
    const char* nome;
    double y;
    const char* legenda;
    Valor valor;
};
// A titled section: its title's item, place and text, where its captions and values stand, its values.
struct Secao {
    const char* nome;
    double x, y;
    const char* titulo;
    double xLegenda, xValor;
    std::vector<Campo> campos;
};

const std::vector<Secao>& secoes()
{
    static const std::vector<Secao> l{
        {"qrlDadosOperacionais", 0, 26.5, "Dados Operacionais", 0, 36.5,
         {{"qrlVazao", 31.8, "Vazão", &P::vazao},
          {"qrlAmt", 37.0, "Amt", &P::amt},
          {"qrlNpsh", 42.3, "NPSH (Requerido)", &P::npsh},
          {"qrlRendimento", 47.6, "Rendimento", &P::rendimento},
          {"qrlDiamRotor", 52.9, "Diam.Rotor Projeto", &P::diametroRotor},
          {"qrlLiquido", 58.2, "Líquido Bombeado", &P::liquido},
          {"qrlTemperatura", 63.5, "Temperatura", &P::temperatura},
          {"qrlDensidade", 68.8, "Densidade", &P::densidade},
          {"qrlVelocidade", 74.1, "Velocidade", &P::velocidade},
          {"qrlViscosidade", 79.4, "Viscosidade", &P::viscosidade},
          {"qrlPotencia", 84.7, "Potência Consumida", &P::potencia},
          {"qrlMotor", 90.0, "Motor Recomendado", &P::motor}}},
        {"qrlDadosConstrutivos", 95.2, 26.5, "Dados Construtivos", 95.2, 124.4,
         {{"qrlSuccaoDiam", 31.8, "Diam. Sucção", &P::succaoDiam},
          {"qrlSuccaoPosicao", 37.0, "Posição", &P::succaoPosicao},
          {"qrlSuccaoClasse", 42.3, "Classe Pressão", &P::succaoClasse},
          {"qrlSuccaoNorma", 47.6, "Norma", &P::succaoNorma},
          {"qrlRecalqueDiam", 52.9, "Diam. Recalque", &P::recalqueDiam},
          {"qrlRecalquePosicao", 58.2, "Posição", &P::recalquePosicao},
          {"qrlRecalqueClasse", 63.5, "Classe Pressão", &P::recalqueClasse},
          {"qrlRecalqueNorma", 68.8, "Norma", &P::recalqueNorma},
          {"qrlConstrucao", 74.1, "Construção", &P::construcao},
          {"qrlMancais", 79.4, "Mancais", &P::mancais},
          {"qrlLubrificacao", 84.7, "Lubrificação", &P::lubrificacao}}},
        {"qrlMateriais", 0, 100.5, "Materiais", 0, 37.0,
         {{"qrlCarcaca", 105.8, "Carcaça", &P::carcaca},
          {"qrlRotor", 111.1, "Rotor", &P::rotor},
          {"qrlEixo", 116.4, "Eixo", &P::eixo},
          {"qrlLuva", 121.7, "Luva", &P::luva},
          {"qrlAnel", 127.0, "Anel de Desgaste", &P::anel}}},
    };
    return l;
}

LidosConsulta leLidos(const QSqlDatabase& db, const ChaveProposta& chave, const std::vector<QSqlRecord>& linhas)
{
    LidosConsulta lidos;
    if (linhas.empty())
        return lidos;
    const QVariantList valores{chave.numero, chave.versao};
    // The accessory rows, the family tables of the lines' families and the construction rows of their
    // sizes, each read once, all in one round trip on the server.
    QList<db::Pedido> pedidos{{QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                              "VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA, ") +
                                   ordemAcessorios(db),
                               valores}};
    std::vector<const ColunasFamilia*> familias;
    for (const ColunasFamilia& c : kFamilias) {
        const bool usada = std::any_of(linhas.begin(), linhas.end(), [&c](const QSqlRecord& l) {
            return l.value(QStringLiteral("TIPO_DATASHEET")).toString() == QLatin1String(c.tipo);
        });
        if (!usada)
            continue;
        familias.push_back(&c);
        pedidos.append(
            {QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(QLatin1String(c.tabela)),
             valores});
    }
    pedidos.append({QStringLiteral("SELECT C.* FROM CONSTRUTIVOS C WHERE EXISTS (SELECT 1 FROM LINHA_PROPOSTA L "
                                   "WHERE L.NUM_PROPOSTA = ? AND L.VERSAO_PROPOSTA = ? AND L.MODELO = C.MODELO "
                                   "AND L.TAMANHO = C.TAMANHO)"),
                    valores});
    std::vector<QSqlQuery> lidas = db::execJuntos(db, pedidos);
    while (lidas.front().next())
        lidos.acessorios[lidas.front().value(QStringLiteral("LINHA_PROPOSTA")).toInt()].push_back(lidas.front().record());
    for (size_t k = 0; k < familias.size(); ++k) {
        std::map<int, QSqlRecord>& porLinha = lidos.familias[QString::fromLatin1(familias[k]->tabela)];
        QSqlQuery& q = lidas[k + 1];
        while (q.next())
            porLinha.try_emplace(q.value(QStringLiteral("LINHA_PROPOSTA")).toInt(), q.record());
    }
    QSqlQuery& q = lidas.back();
    while (q.next())
        lidos.construtivos.try_emplace({q.value(QStringLiteral("MODELO")).toString(), q.value(QStringLiteral("TAMANHO")).toString()},
                                       q.record());
    return lidos;
}

} // namespace

ConsultaProposta leConsultaProposta(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                    const std::function<QString(const QString&)>& traduz)
{
    ConsultaProposta c;
    QString sql = QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");
    QVariantList valores{chave.numero, chave.versao};
    if (linha != 0) {
        sql += QStringLiteral(" AND LINHA_PROPOSTA = ?");
        valores << linha;
    }
    sql += QStringLiteral(" ORDER BY LINHA_PROPOSTA");
    // The lines are read whole before the rows of each page are (no statement runs while a
    // result is walked).
    std::vector<QSqlRecord> linhas;
    std::optional<QSqlRecord> prop;
    {
        // The proposal and its lines, in one round trip on the server.
        std::vector<QSqlQuery> q = db::execJuntos(
            db, {{QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                  {chave.numero, chave.versao}},
                 {sql, valores}});
        if (q[0].next())
            prop = q[0].record();
        while (q[1].next())
            linhas.push_back(q[1].record());
    }
    const PadraoUnidades u = lePadraoUnidades(db, campo(prop, QStringLiteral("NOME_PADRAO_UNITARIO")));
    const LidosConsulta lidos = leLidos(db, chave, linhas);
    for (const QSqlRecord& l : linhas)
        c.paginas.push_back(lePagina(lidos, l, prop, u, Formato::doIdioma(idioma), traduz));

    if (c.paginas.empty()) {
        if (linha != 0)
            c.aviso = Mensagem("O item %1 da proposta %2 revisão %3 não foi encontrado.")
                          .arg(linha)
                          .arg(chave.numero)
                          .arg(chave.versao);
        else
            c.aviso = Mensagem("A proposta %1 versão %2 não tem linhas.").arg(chave.numero).arg(chave.versao);
    }
    return c;
}

relatorio::Relatorio relatorioConsulta(const ConsultaProposta& c, const QString& aviso)
{
    using relatorio::fonte;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("qrConsulta_Prop");
    r.titulo = QStringLiteral("Consulta Proposta");
    r.papel = relatorio::Papel::A4;
    r.linhas = c.paginas.empty() ? 1 : int(c.paginas.size());

    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte modelo = fonte(12, true);
    const relatorio::Fonte titulo = fonte(12, true, false, true);

    relatorio::Banda b;
    b.nome = QStringLiteral("DetailBand1");
    b.altura = 276.8;

    if (c.paginas.empty()) {
        b.caixa(QStringLiteral("qrlAviso"), relatorio::TipoItem::Texto, 0, 0, 190, 0, aviso, modelo).quebra = true;
        r.detalhe = std::move(b);
        return r;
    }

    // References and model.
    for (const Referencia& ref : kReferencias)
        b.texto(QString::fromLatin1(ref.nome), ref.x, ref.y, {}, normal);
    b.texto(QStringLiteral("qrlModelo"), 0, 15.9, {}, modelo);

    for (const Secao& sec : secoes()) {
        b.rotulo(QString::fromLatin1(sec.nome), sec.x, sec.y, QString::fromUtf8(sec.titulo), titulo);
        for (const Campo& cp : sec.campos) {
            const QString nome = QString::fromLatin1(cp.nome);
            b.rotulo(nome + QStringLiteral("Leg"), sec.xLegenda, cp.y, QString::fromUtf8(cp.legenda), normal);
            b.texto(nome, sec.xValor, cp.y, {}, normal);
        }
    }
    b.rotulo(QStringLiteral("qrlEscopoTitulo"), 0, 137.6, QStringLiteral("Escopo"), titulo);

    const std::vector<PaginaConsulta> paginas = c.paginas;
    r.antesDetalhe = [paginas](relatorio::Banda& banda, int linha, const relatorio::InfoPagina&) {
        const PaginaConsulta& p = paginas.at(size_t(linha));
        const auto poe = [&](const char* nome, Valor valor) { banda.item(QString::fromLatin1(nome)).com(p.*valor); };
        for (const Referencia& ref : kReferencias)
            poe(ref.nome, ref.valor);
        poe("qrlModelo", &P::modelo);
        for (const Secao& sec : secoes())
            for (const Campo& cp : sec.campos)
                poe(cp.nome, cp.valor);
        // The scope places: 25 in the first column, the rest in a second one beside it; a line
        // with more than 50 rows gets as many narrower columns as it needs (texts set smaller
        // when they do not fit), so no row is left out or printed over another.
        const int n = int(p.escopo.size());
        const int colunas = (n + kLugaresEscopo - 1) / kLugaresEscopo;
        for (int i = 0; i < n; ++i) {
            const int coluna = i / kLugaresEscopo;
            const double y = 142.9 + 5.29 * (i % kLugaresEscopo);
            const QString nome = QStringLiteral("qrlEscopo%1").arg(i + 1);
            if (colunas <= 2) {
                banda.texto(nome, coluna == 0 ? 0.0 : 95.2, y, p.escopo.at(i), relatorio::fonte(10));
            } else {
                const double largura = 190.0 / colunas;
                banda.caixa(nome, relatorio::TipoItem::Texto, coluna * largura, y, largura - 1.0, 5.29, p.escopo.at(i),
                            relatorio::fonte(10))
                    .encolhe = true;
            }
        }
    };
    r.detalhe = std::move(b);
    return r;
}

relatorio::Documento consultaProposta(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                      const relatorio::Medidor* medidor)
{
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    const auto traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
    const ConsultaProposta c = leConsultaProposta(db, chave, linha, idioma, traduz);
    relatorio::Relatorio r = relatorioConsulta(c, c.aviso.texto(traduz));
    relatorio::Opcoes o; // the fixed captions print in Portuguese
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

} // namespace vortiga::documentos
