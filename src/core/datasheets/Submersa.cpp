#include "datasheets/Submersa.h"

#include "db/Sql.h"
#include "scope/Comum.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vortiga::folhas::submersa {

namespace {

struct DadosPeca {
    Peca peca;
    const char* nome;   // NOME_PECA in MATERIAIS
    const char* coluna; // column of SUBMERSA
};

constexpr DadosPeca kDadosPecas[kPecas] = {
    {Peca::CorpoBomba, "CORPO BOMBA", "MATL_CORPO_BOMBA_SUBSA"},
    {Peca::Rotor, "ROTOR", "MATL_ROTOR_BOMBA_SUBSA"},
    {Peca::Difusor, "DIFUSOR", "MATL_DIFUSOR_SUBSA"},
    {Peca::EixoBomba, "EIXO BOMBA", "MATL_EIXO_BOMBA_SUBSA"},
    {Peca::BuchaMancal, "BUCHA MANCAL", "MATL_BUCHA_MANCAL_SUBSA"},
    {Peca::LuvaMancal, "LUVA MANCAL", "MATL_LUVA_MANCAL_SUBSA"},
    {Peca::CorpoMotor, "CORPO DO MOTOR", "MATL_CORPO_MOTOR_SUBSA"},
    {Peca::CamisaEstator, "CAMISA ESTATOR", "MATL_CAMISA_ESTATOR_SUBSA"},
    {Peca::EixoMotor, "EIXO MOTOR", "MATL_EIXO_MOTOR_SUBSA"},
    {Peca::BuchaMancalMotor, "BUCHA M MOTOR", "MATL_BUCHA_MANCAL_MOTOR_SUBSA"},
    {Peca::MancalAxial, "MANCAL AXIAL", "MATL_MANCAL_AXIAL_MOTOR_SUBSA"},
};

const DadosPeca& dados(Peca p)
{
    return kDadosPecas[static_cast<size_t>(p)];
}

// A text column as stored (a number-looking text such as "06" stays as it is).
QString textoDe(const QSqlRecord& r, const char* coluna)
{
    const int i = r.indexOf(QLatin1String(coluna));
    return i < 0 || r.isNull(i) ? QString() : r.value(i).toString().trimmed();
}

QStringList lista(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QStringList r;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next()) {
        const QString t = q.value(0).toString().trimmed();
        if (!t.isEmpty() && !r.contains(t))
            r << t;
    }
    return r;
}

QStringList ordenada(QStringList l)
{
    escopo::ordena(l);
    return l;
}

const Mensagem kSemReferencia("Linha de Referência obrigatória.");

} // namespace

QString nomePeca(Peca p)
{
    return QString::fromUtf8(dados(p).nome);
}

QString colunaPeca(Peca p)
{
    return QString::fromUtf8(dados(p).coluna);
}

std::optional<Peca> pecaDoNome(const QString& nome)
{
    const QString n = nome.trimmed().toUpper();
    for (const DadosPeca& d : kDadosPecas)
        if (n == QLatin1String(d.nome))
            return d.peca;
    return std::nullopt;
}

void limpa(Valores& v)
{
    for (QString* t : {&v.qtd, &v.tag, &v.temperatura, &v.vazao, &v.altura, &v.npshRequerido, &v.npshDisponivel,
                       &v.rendimento, &v.potencia, &v.bocaRosqueada, &v.diamMinPoco, &v.diamMaxConjunto,
                       &v.diamRotorInterno, &v.diamRotorExterno, &v.rotacao, &v.frequencia, &v.referencia, &v.modelo,
                       &v.tamanho, &v.liquido})
        t->clear();
    for (QString& m : v.materiais)
        m.clear();
    v.comprimento = QStringLiteral("0");
}

// ---------------------------------------------------------------------------------------------
// Lists and look-ups

QStringList modelos(const QSqlDatabase& db)
{
    return ordenada(lista(db, QStringLiteral("SELECT MODELO FROM MODELO_BOMBAS WHERE TIPO_DATASHEET = ?"), {QStringLiteral("S")}));
}

QStringList tamanhos(const QSqlDatabase& db, const QString& modelo)
{
    if (modelo.trimmed().isEmpty())
        return {};
    return ordenada(lista(db, QStringLiteral("SELECT TAMANHO FROM CONSTRUTIVOS WHERE MODELO = ?"), {modelo.trimmed()}));
}

QStringList combinacoes(const QSqlDatabase& db, const QString& modelo)
{
    if (modelo.trimmed().isEmpty())
        return {};
    return ordenada(lista(db, QStringLiteral("SELECT DISTINCT COMB_MATL FROM MATERIAIS WHERE MODELO = ?"), {modelo.trimmed()}));
}

QStringList liquidos(const QSqlDatabase& db)
{
    return lista(db, QStringLiteral("SELECT DESC_LIQUIDO_PORT FROM LIQUIDO ORDER BY COD_LIQUIDO"));
}

QString pesoEspecifico(const QSqlDatabase& db, const QString& liquido)
{
    if (liquido.trimmed().isEmpty())
        return {};
    const auto r = db::first(db, QStringLiteral("SELECT DENSIDADE FROM LIQUIDO WHERE DESC_LIQUIDO_PORT = ? ORDER BY COD_LIQUIDO"),
                             {liquido});
    return r ? mostra(*r, "DENSIDADE") : QString();
}

Materiais materiais(const QSqlDatabase& db, const QString& modelo, const QString& combinacao)
{
    Materiais m;
    if (modelo.trimmed().isEmpty() || combinacao.trimmed().isEmpty())
        return m;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOME_PECA, NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ?"),
                           {modelo.trimmed(), combinacao.trimmed()});
    while (q.next())
        if (const auto p = pecaDoNome(q.value(0).toString()))
            m[static_cast<size_t>(*p)] = q.value(1).isNull() ? QString() : q.value(1).toString().trimmed();
    return m;
}

void aplica(Valores& v, const Materiais& m)
{
    for (size_t i = 0; i < m.size(); ++i)
        if (m[i])
            v.materiais[i] = *m[i];
}

QString sentidoRotacao(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    const auto r = db::first(db, QStringLiteral("SELECT SENTIDO_ROTACAO FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                             {modelo.trimmed(), tamanho.trimmed()});
    return r ? textoDe(*r, "SENTIDO_ROTACAO") : QString();
}

// ---------------------------------------------------------------------------------------------
// Load

Carga carrega(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave)
{
    const LinhaLida l = leLinha(db, autor, chave, Familia::Submersa);
    Carga c;
    Valores& v = c.valores;
    v.numero = chave.numero;
    v.versao = chave.versao;
    v.item = chave.linha;
    c.modelos = modelos(db);
    c.liquidos = liquidos(db);
    if (l.estado != EstadoLinha::Existente)
        return c;

    c.linhaExiste = true;
    const QSqlRecord& r = l.linha;
    v.tag = textoDe(r, "TAG");
    v.qtd = mostra(r, "QTD_BOMBAS");
    v.pesoEspecifico = mostra(r, "PESO_ESPECIFICO");
    v.liquido = textoDe(r, "LIQUIDO_BOMBEAR");
    v.temperatura = mostra(r, "TEMPERATURA_OPERACAO");
    v.vazao = mostra(r, "VAZAO_NOMINAL");
    v.altura = mostra(r, "ALTURA_MANOMETRICA_TOTAL");
    v.npshRequerido = mostra(r, "NPSH_REQUERIDO");
    v.npshDisponivel = mostra(r, "NPSH_DISPONIVEL");
    v.rendimento = mostra(r, "RENDIMENTO_NOMINAL");
    v.potencia = mostra(r, "POTENCIA_ABSORVIDA_NOMINAL");
    v.referencia = mostra(r, "LINHA_REF_ALTERN");
    v.rotacao = mostra(r, "ROTACAO_NOMINAL");
    v.frequencia = textoDe(r, "FREQUENCIA");
    v.alternativa = textoDe(r, "TIPO_LINHA_PROPOSTA").toUpper() == QLatin1String("A");
    v.modelo = textoDe(r, "MODELO");
    v.tamanho = textoDe(r, "TAMANHO");
    v.combinacao = textoDe(r, "COMB_MATLS");
    c.tamanhos = tamanhos(db, v.modelo);
    c.combinacoes = combinacoes(db, v.modelo);
    // A stored choice the catalogue no longer lists is still shown, so that a save keeps it.
    if (!v.modelo.isEmpty())
        escopo::garanteNaLista(c.modelos, v.modelo);
    if (!v.tamanho.isEmpty())
        escopo::garanteNaLista(c.tamanhos, v.tamanho);
    if (!v.combinacao.isEmpty())
        escopo::garanteNaLista(c.combinacoes, v.combinacao);

    // The well data and materials come from the SUBMERSA row; without one they are empty.
    v.comprimento.clear();
    if (!l.familia)
        return c;
    c.folhaExiste = true;
    const QSqlRecord& f = *l.familia;
    v.bocaRosqueada = textoDe(f, "DIAM_BOCA_ROSQUEADA_SUBSA");
    v.diamMinPoco = textoDe(f, "DIAM_MIN_POCO_SUBSA");
    v.diamRotorInterno = mostra(f, "DIAM_ROTOR_PROJETO");
    v.diamRotorExterno = mostra(f, "DIAM_ROTOR_EXT_SUBSA");
    v.comprimento = mostra(f, "COMPR_TOT_GRUPO_SUBSA");
    v.diamMaxConjunto = textoDe(f, "DIAM_MAX_CONJ_SUBSA");
    for (const DadosPeca& d : kDadosPecas)
        v.material(d.peca) = textoDe(f, d.coluna);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Save and delete

void verifica(const Valores& v)
{
    Verificacao c;
    c.obrigatorio(v.numero, QStringLiteral("cbNum_Proposta"), Mensagem("Numero da Proposta obrigatório."))
        .obrigatorio(v.versao, QStringLiteral("eVersao_Proposta"), Mensagem("Numero da Versão da Proposta obrigatória."))
        .obrigatorio(v.item > 0 ? QString::number(v.item) : QString(), QStringLiteral("cbLinha_Proposta"),
                     Mensagem("Linha da Proposta obrigatória."))
        .obrigatorio(v.modelo, QStringLiteral("cbModelo"), Mensagem("Modelo da Bomba obrigatório."))
        .obrigatorio(v.tamanho, QStringLiteral("cbTamanho"), Mensagem("Tamanho da Bomba obrigatório."))
        .obrigatorio(v.qtd, QStringLiteral("eQtd_Bombas"), Mensagem("Quantidade de Bombas obrigatória."))
        .obrigatorio(v.vazao, QStringLiteral("eVazao_Nominal"), Mensagem("Vazão Nominal obrigatória."))
        .obrigatorio(v.altura, QStringLiteral("eAltura_Manometrica_Total"), Mensagem("Altura Manométrica Total obrigatória."))
        .obrigatorio(v.npshDisponivel, QStringLiteral("eNPSH_Disponivel"), Mensagem("NPSH Disponível obrigatório."));
    if (v.alternativa) {
        // The reference is a line number: empty, or no line ("0" as the field starts), is none.
        const auto referencia = lerInteiro(v.referencia);
        c.exige(!v.referencia.trimmed().isEmpty(), Motivo::SemReferencia, QStringLiteral("eLinha_Ref_Altern"), kSemReferencia)
            .inteiro(v.referencia, QStringLiteral("eLinha_Ref_Altern"), QStringLiteral("Linha de Referência"))
            .exige(!referencia || *referencia > 0, Motivo::SemReferencia, QStringLiteral("eLinha_Ref_Altern"), kSemReferencia);
    }
    c.inteiro(v.qtd, QStringLiteral("eQtd_Bombas"), QStringLiteral("Qtde"))
        .numero(v.pesoEspecifico, QStringLiteral("ePeso_Especifico"), QStringLiteral("Peso Específico"))
        .numero(v.temperatura, QStringLiteral("eTemperatura_Operacao"), QStringLiteral("Temperatura de Operação"))
        .numero(v.vazao, QStringLiteral("eVazao_Nominal"), QStringLiteral("Vazão Nominal"))
        .numero(v.altura, QStringLiteral("eAltura_Manometrica_Total"), QStringLiteral("Altura Manométrica(*)"))
        .numero(v.npshRequerido, QStringLiteral("eNPSH_Requerido"), QStringLiteral("NPSH Requerido"))
        .numero(v.npshDisponivel, QStringLiteral("eNPSH_Disponivel"), QStringLiteral("NPSH Disponível"))
        .numero(v.rendimento, QStringLiteral("eRendimento_Nominal"), QStringLiteral("Rendimento"))
        .numero(v.potencia, QStringLiteral("ePotencia_Absorvida_Nominal"), QStringLiteral("Consumo no Eixo"))
        .numero(v.comprimento, QStringLiteral("eCompr_Tot_Grupo"), QStringLiteral("Comprimento Total do Grupo"))
        .numero(v.diamRotorInterno, QStringLiteral("eDiam_Rotor_Projeto"), QStringLiteral("Diam. Rotor Interno"))
        .numero(v.diamRotorExterno, QStringLiteral("eDiam_Rotor_Projeto_ext"), QStringLiteral("Diam. Rotor Externo"))
        .numero(v.rotacao, QStringLiteral("eRotacao_Nominal"), QStringLiteral("Velocidade Nominal"))
        .inteiro(v.frequencia, QStringLiteral("eFrequencia"), QStringLiteral("Frequência"));
    c.exige();
}

Gravacao gravacao(const QSqlDatabase& db, const Valores& v)
{
    verifica(v);
    Gravacao g;
    g.chave = ChaveLinha{v.numero.trimmed(), v.versao.trimmed(), v.item, QStringLiteral("S")};
    g.familia = Familia::Submersa;
    const QString comb = v.combinacao.trimmed().isEmpty() ? QStringLiteral("XX") : v.combinacao.trimmed();
    const QVariant qtd = v.qtd.trimmed().isEmpty() ? QVariant(0) : QVariant(*lerInteiro(v.qtd));
    const QString frequencia =
        v.frequencia.trimmed().isEmpty() ? QStringLiteral("0") : QString::number(*lerInteiro(v.frequencia));
    // A basic line stands for itself; an alternative for the line it names.
    const int referencia = v.alternativa ? *lerInteiro(v.referencia) : v.item;
    g.linha = {
        {QStringLiteral("TAG"), texto(v.tag)},
        {QStringLiteral("COMB_MATLS"), comb},
        {QStringLiteral("QTD_BOMBAS"), qtd},
        {QStringLiteral("PESO_ESPECIFICO"), numero(v.pesoEspecifico)},
        {QStringLiteral("MODELO"), texto(v.modelo.trimmed())},
        {QStringLiteral("TAMANHO"), texto(v.tamanho.trimmed())},
        {QStringLiteral("LIQUIDO_BOMBEAR"), texto(v.liquido)},
        {QStringLiteral("TEMPERATURA_OPERACAO"), numero(v.temperatura)},
        {QStringLiteral("DATA_LINHA"), hoje()},
        {QStringLiteral("VAZAO_NOMINAL"), numero(v.vazao)},
        {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), numero(v.altura)},
        {QStringLiteral("NPSH_REQUERIDO"), numero(v.npshRequerido)},
        {QStringLiteral("NPSH_DISPONIVEL"), numero(v.npshDisponivel)},
        {QStringLiteral("RENDIMENTO_NOMINAL"), numero(v.rendimento)},
        {QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), numero(v.potencia)},
        {QStringLiteral("ROTACAO_NOMINAL"), numero(v.rotacao)},
        {QStringLiteral("FREQUENCIA"), frequencia},
        {QStringLiteral("TIPO_LINHA_PROPOSTA"), v.alternativa ? QStringLiteral("A") : QStringLiteral("B")},
        {QStringLiteral("LINHA_REF_ALTERN"), referencia},
    };
    // The sense of rotation of the chosen model and size, read now; a catalogue row without one
    // leaves the line's stored sense as it is.
    const QString sentido = sentidoRotacao(db, v.modelo, v.tamanho);
    if (!sentido.isEmpty())
        g.linha.emplace_back(QStringLiteral("SENTIDO_ROTACAO"), sentido);

    g.familiaRow = {
        {QStringLiteral("DIAM_MIN_POCO_SUBSA"), texto(v.diamMinPoco)},
        {QStringLiteral("DIAM_BOCA_ROSQUEADA_SUBSA"), texto(v.bocaRosqueada)},
        {QStringLiteral("COMPR_TOT_GRUPO_SUBSA"), numeroOuNulo(v.comprimento)},
        {QStringLiteral("DIAM_MAX_CONJ_SUBSA"), texto(v.diamMaxConjunto)},
        {QStringLiteral("DIAM_ROTOR_PROJETO"), numeroOuNulo(v.diamRotorInterno)},
        {QStringLiteral("DIAM_ROTOR_EXT_SUBSA"), numeroOuNulo(v.diamRotorExterno)},
    };
    for (const DadosPeca& d : kDadosPecas)
        g.familiaRow.emplace_back(QString::fromUtf8(d.coluna), texto(v.material(d.peca)));
    return g;
}

void grava(const QSqlDatabase& db, const Autor& autor, const Valores& v)
{
    folhas::grava(db, autor, gravacao(db, v));
}

void exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave)
{
    excluiLinha(db, autor, chave, Familia::Submersa);
}

} // namespace vortiga::folhas::submersa
