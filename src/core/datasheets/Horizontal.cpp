#include "datasheets/Horizontal.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "scope/Comum.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace vortiga::folhas::horizontal {

// ---------------------------------------------------------------------------------------------
// Options

const ListaCodigos& carcacaTipo()
{
    static const ListaCodigos l{{QStringLiteral("Axialmente"), QStringLiteral("BIPARTIDA AXIALMENTE"), {QStringLiteral("AXIALMENTE")}},
                                {QStringLiteral("Radialmente"), QStringLiteral("BIPARTIDA RADIALMENTE"), {QStringLiteral("RADIALMENTE")}}};
    return l;
}

const ListaCodigos& carcacaMontagem()
{
    static const ListaCodigos l{{QStringLiteral("Suporte"), QStringLiteral("SUPORTE"), {}},
                                {QStringLiteral("Em pés"), QStringLiteral("EM PÉS"), {}},
                                {QStringLiteral("Linha centro"), QStringLiteral("LINHA CENTRO"), {QStringLiteral("LINHA DE CENTRO")}}};
    return l;
}

const ListaCodigos& rotorTipo()
{
    static const ListaCodigos l{{QStringLiteral("Fechado"), QStringLiteral("FECHADO"), {}},
                                {QStringLiteral("Aberto"), QStringLiteral("ABERTO"), {}},
                                {QStringLiteral("Tubular"), QStringLiteral("TUBULAR"), {}}};
    return l;
}

const ListaCodigos& rotorEntrada()
{
    static const ListaCodigos l{{QStringLiteral("Simples"), QStringLiteral("SIMPLES"), {QStringLiteral("SIMPLES SUCÇÃO")}},
                                {QStringLiteral("Dupla"), QStringLiteral("DUPLA"), {QStringLiteral("DUPLA SUCÇÃO")}}};
    return l;
}

const ListaCodigos& rotorMontagem()
{
    // The item keeps the caption the page has always shown.
    static const ListaCodigos l{{QStringLiteral("Em balanço"), QStringLiteral("EM BALANÇO"), {}},
                                {QStringLiteral("Entre mancias"), QStringLiteral("ENTRE MANCAIS"), {QStringLiteral("ENTRE MANCIAS")}}};
    return l;
}

const ListaCodigos& rotorFluxo()
{
    static const ListaCodigos l{{QStringLiteral("Radial"), QStringLiteral("RADIAL"), {}},
                                {QStringLiteral("Misto"), QStringLiteral("MISTO"), {}}};
    return l;
}

const ListaCodigos& mancaisTipo()
{
    static const ListaCodigos l{{QStringLiteral("Rolamentos"), QStringLiteral("ROLAMENTOS"), {QStringLiteral("ROLAMENTO")}},
                                {QStringLiteral("Deslizantes"), QStringLiteral("DESLIZANTES"), {QStringLiteral("DESLIZANTE")}}};
    return l;
}

const ListaCodigos& mancaisLubrificacao()
{
    static const ListaCodigos l{{QStringLiteral("Óleo"), QStringLiteral("ÓLEO"), {}},
                                {QStringLiteral("Graxa"), QStringLiteral("GRAXA"), {}}};
    return l;
}

const ListaCodigos& copoRessuprimento()
{
    static const ListaCodigos l{{QStringLiteral("Com"), QStringLiteral("S"), {QStringLiteral("SIM"), QStringLiteral("COM")}},
                                {QStringLiteral("Sem"), QStringLiteral("N"), {QStringLiteral("NÃO"), QStringLiteral("SEM")}}};
    return l;
}

const ListaCodigos& sentidoRotacao()
{
    // The selection's vertical construction form stores the words.
    static const ListaCodigos l{{QStringLiteral("Horário"), QStringLiteral("H"), {QStringLiteral("HORÁRIO")}},
                                {QStringLiteral("Anti-Horário"), QStringLiteral("A"), {QStringLiteral("ANTI-HORÁRIO")}}};
    return l;
}

const std::array<const char*, kConexoes> kColunasConexao{"CONEXAO_AUX_RESPIRO",     "CONEXAO_AUX_DRENO",
                                                         "CONEXAO_AUX_GOTEJAMENTO", "CONEXAO_AUX_REFRIG",
                                                         "CONEXAO_AUX_MANOMETRO",   "CONEXAO_AUX_SELAGEM"};

void limpa(Valores& v)
{
    Valores novo;
    novo.numero = v.numero;
    novo.versao = v.versao;
    novo.linha = v.linha;
    v = novo;
}

// ---------------------------------------------------------------------------------------------
// Catalogue

namespace {

QString txt(const QSqlRecord& r, const char* coluna)
{
    const int i = r.indexOf(QLatin1String(coluna));
    return i < 0 ? QString() : r.value(i).toString().trimmed();
}

// A stored number shown with `casas` decimals and the decimal comma; empty for NULL; a stored text
// that is no number as it stands.
QString comCasas(const QSqlRecord& r, const char* coluna, int casas)
{
    const int i = r.indexOf(QLatin1String(coluna));
    if (i < 0 || r.value(i).isNull())
        return {};
    bool ok = false;
    const double d = r.value(i).toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return r.value(i).toString().trimmed();
    return QString::number(d, 'f', casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

void escolheSeCasa(Escolha& alvo, const ListaCodigos& lista, const QString& codigo)
{
    const Escolha e = Escolha::de(lista, codigo);
    if (e.indice >= 0)
        alvo = e;
}

// The first column of every row, blanks trimmed, empty and repeated values left out (the order kept).
QStringList lista(QSqlQuery q)
{
    QStringList r;
    while (q.next())
        r << q.value(0).toString().trimmed();
    r.removeAll(QString());
    r.removeDuplicates();
    return r;
}

} // namespace

Construtivos leConstrutivos(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    Construtivos c;
    c.gd2 = QStringLiteral("0,000");
    if (modelo.trimmed().isEmpty() || tamanho.trimmed().isEmpty())
        return c;
    const auto r = db::first(db, QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                             {modelo, tamanho});
    if (!r)
        return c;
    c.existe = true;
    const QString gd2 = comCasas(*r, "GD2", 3);
    if (!gd2.isEmpty())
        c.gd2 = gd2;
    c.succao = {txt(*r, "FLANGE_SUCCAO_DN1"), txt(*r, "FLANGE_SUCCAO_NORMA_CON"), txt(*r, "FLANGE_SUCCAO_CLASSE_CON"),
                txt(*r, "FLANGE_SUCCAO_POSICAO_CON")};
    c.descarga = {txt(*r, "FLANGE_DESCARGA_DN2"), txt(*r, "FLANGE_DESCARGA_NORMA_CON"),
                  txt(*r, "FLANGE_DESCARGA_CLASSE_CON"), txt(*r, "FLANGE_DESCARGA_POSICAO_CON")};
    c.numEstagios = escopo::textoNumero(r->value(QStringLiteral("NUM_ESTAGIOS_CON")));
    c.carcacaTipo = txt(*r, "CARCACA_TIPO");
    c.carcacaMontagem = txt(*r, "CARCACA_MONTAGEM");
    c.rotorTipo = txt(*r, "ROTOR_TIPO_CON");
    c.rotorEntrada = txt(*r, "ROTOR_ENTRADA");
    c.rotorMontagem = txt(*r, "ROTOR_MONTAGEM");
    c.rotorFluxo = txt(*r, "ROTOR_FLUXO_CON");
    c.mancaisTipo = txt(*r, "MANCAIS_TIPO");
    c.mancaisLubrificacao = txt(*r, "MANCAIS_LUBRIFICACAO");
    c.copo = txt(*r, "COPO_DE_RESSUPRIMENTO");
    c.diamMaxInt = txt(*r, "DIAM_ROTOR_INTERNO_MAX");
    c.diamMaxExt = txt(*r, "DIAM_ROTOR_EXTERNO_MAX");
    c.diamMinInt = txt(*r, "DIAM_ROTOR_INTERNO_MIN");
    c.diamMinExt = txt(*r, "DIAM_ROTOR_EXTERNO_MIN");
    for (int i = 0; i < kConexoes; ++i)
        c.conexoes[static_cast<size_t>(i)] = txt(*r, kColunasConexao[static_cast<size_t>(i)]);
    c.sentido = txt(*r, "SENTIDO_ROTACAO");
    return c;
}

void aplicaConstrutivos(Valores& v, const Construtivos& c)
{
    v.gd2 = c.gd2;
    v.succao = c.succao;
    v.descarga = c.descarga;
    v.numEstagios = c.numEstagios;
    v.diamMaxInt = c.diamMaxInt;
    v.diamMaxExt = c.diamMaxExt;
    v.diamMinInt = c.diamMinInt;
    v.diamMinExt = c.diamMinExt;
    escolheSeCasa(v.carcacaTipo, carcacaTipo(), c.carcacaTipo);
    escolheSeCasa(v.carcacaMontagem, carcacaMontagem(), c.carcacaMontagem);
    escolheSeCasa(v.rotorTipo, rotorTipo(), c.rotorTipo);
    escolheSeCasa(v.rotorEntrada, rotorEntrada(), c.rotorEntrada);
    escolheSeCasa(v.rotorMontagem, rotorMontagem(), c.rotorMontagem);
    escolheSeCasa(v.rotorFluxo, rotorFluxo(), c.rotorFluxo);
    escolheSeCasa(v.mancaisTipo, mancaisTipo(), c.mancaisTipo);
    escolheSeCasa(v.mancaisLubrificacao, mancaisLubrificacao(), c.mancaisLubrificacao);
    escolheSeCasa(v.copo, copoRessuprimento(), c.copo);
    for (size_t i = 0; i < c.conexoes.size(); ++i)
        if (chaveCodigo(c.conexoes[i]) == QLatin1String("S"))
            v.conexoes[i] = true;
    escolheSeCasa(v.sentido, sentidoRotacao(), c.sentido);
}

QStringList modelos(const QSqlDatabase& db)
{
    return lista(db::exec(db, QStringLiteral("SELECT MODELO FROM MODELO_BOMBAS WHERE TIPO_DATASHEET = ? ORDER BY ") +
                                   db::ordemBytes(db, QStringLiteral("MODELO")),
                           {letra(Familia::Horizontal)}));
}

QStringList tamanhos(const QSqlDatabase& db, const QString& modelo)
{
    return lista(db::exec(db, QStringLiteral("SELECT TAMANHO FROM CONSTRUTIVOS WHERE MODELO = ? ORDER BY ") +
                                   db::ordemBytes(db, QStringLiteral("TAMANHO")),
                           {modelo}));
}

QStringList combinacoes(const QSqlDatabase& db, const QString& modelo)
{
    return lista(db::exec(db, QStringLiteral("SELECT COMB_MATL FROM MATERIAIS WHERE MODELO = ? ORDER BY ") +
                                   db::ordemBytes(db, QStringLiteral("COMB_MATL")),
                           {modelo}));
}

QStringList liquidos(const QSqlDatabase& db)
{
    return lista(db::exec(db, QStringLiteral("SELECT DESC_LIQUIDO_PORT FROM LIQUIDO ORDER BY ") +
                                   db::ordemBytes(db, QStringLiteral("DESC_LIQUIDO_PORT"))));
}

Materiais materiais(const QSqlDatabase& db, const QString& modelo, const QString& combinacao)
{
    Materiais m;
    const std::pair<const char*, QString Materiais::*> pecas[] = {
        {"CORPO", &Materiais::corpo},          {"ROTOR", &Materiais::rotor},
        {"EIXO", &Materiais::eixo},            {"ANEL DESG. CORPO", &Materiais::anelCorpo},
        {"ANEL DESG. ROTOR", &Materiais::anelRotor}, {"LUVA", &Materiais::luva}};
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOME_PECA, NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ?"),
                           {modelo, combinacao});
    while (q.next()) {
        const QString peca = chaveCodigo(q.value(0).toString());
        for (const auto& [nome, campo] : pecas)
            if (peca == chaveCodigo(QString::fromUtf8(nome)))
                m.*campo = q.value(1).toString().trimmed();
    }
    return m;
}

static std::optional<double> numeroDigitado(const QString& t)
{
    const QString s = t.trimmed();
    if (s.isEmpty() || s.count(QLatin1Char(',')) + s.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    return lerNumeroFinito(s);
}

QString pressaoDiferencial(const QString& succao, const QString& descarga)
{
    const auto s = numeroDigitado(succao);
    const auto d = numeroDigitado(descarga);
    if (!s || !d)
        return {};
    const double dif = *d - *s;
    return escopo::comVirgula(std::abs(dif) < 1e-12 ? 0.0 : dif);
}

// ---------------------------------------------------------------------------------------------
// Load

Valores carrega(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave)
{
    const LinhaLida lida = leLinha(db, autor, chave, Familia::Horizontal);
    Valores v;
    v.numero = chave.numero;
    v.versao = chave.versao;
    v.linha = QString::number(chave.linha);
    if (lida.estado == EstadoLinha::Nova)
        return v;
    const QSqlRecord& l = lida.linha;
    v.tag = txt(l, "TAG");
    v.combinacao = txt(l, "COMB_MATLS");
    v.qtdBombas = mostra(l, "QTD_BOMBAS");
    const QString ref = mostra(l, "LINHA_REF_ALTERN");
    v.linhaRefAltern = ref.isEmpty() ? QStringLiteral("0") : ref;
    v.liquido = txt(l, "LIQUIDO_BOMBEAR");
    v.temperatura = mostra(l, "TEMPERATURA_OPERACAO");
    v.pesoEspecifico = mostra(l, "PESO_ESPECIFICO");
    v.viscosidade = mostra(l, "VISCOSIDADE");
    v.viscosidadeUnidade = txt(l, "VISCOSIDADE_UNIDADE");
    v.vazao = mostra(l, "VAZAO_NOMINAL");
    v.altura = mostra(l, "ALTURA_MANOMETRICA_TOTAL");
    v.pressaoSuccao = mostra(l, "PRESSAO_SUCCAO");
    v.pressaoDescarga = mostra(l, "PRESSAO_DESCARGA");
    v.npshDisponivel = mostra(l, "NPSH_DISPONIVEL");
    v.npshRequerido = comCasas(l, "NPSH_REQUERIDO", 2);
    v.rotacao = mostra(l, "ROTACAO_NOMINAL");
    v.rendimento = mostra(l, "RENDIMENTO_NOMINAL");
    const QString tipo = txt(l, "TIPO_LINHA_PROPOSTA");
    if (tipo.isEmpty() || tipo == QLatin1String("B"))
        v.basica = true;
    else if (tipo == QLatin1String("A"))
        v.basica = false;
    v.potenciaAbsorvida = comCasas(l, "POTENCIA_ABSORVIDA_NOMINAL", 2);
    v.motorRecomendado = comCasas(l, "MOTOR_RECOMENDADO", 2);
    v.amtShutoff = comCasas(l, "AMT_SHUTOFF", 2);
    v.vazaoMinima = comCasas(l, "VAZAO_MINIMA_CONTINUA", 2);
    v.frequencia = txt(l, "FREQUENCIA");
    v.servico = txt(l, "SERVICO");
    v.modelo = txt(l, "MODELO");
    v.tamanho = txt(l, "TAMANHO");
    aplicaConstrutivos(v, leConstrutivos(db, v.modelo, v.tamanho));

    // The line's own sense of rotation; the catalogue's only when it has none.
    const QString sentido = l.value(QStringLiteral("SENTIDO_ROTACAO")).toString();
    if (!sentido.trimmed().isEmpty())
        v.sentido = Escolha::de(sentidoRotacao(), sentido);

    if (lida.familia) {
        const QSqlRecord& h = *lida.familia;
        v.succao = {txt(h, "FLANGE_SUCCAO_DIAM_HOR"), txt(h, "FLANGE_SUCCAO_NORMA_HOR"),
                    txt(h, "FLANGE_SUCCAO_CLASSE_HOR"), txt(h, "FLANGE_SUCCAO_POSICAO_HOR")};
        v.descarga = {txt(h, "FLANGE_DESCARGA_DIAM_HOR"), txt(h, "FLANGE_DESCARGA_NORMA_HOR"),
                      txt(h, "FLANGE_DESCARGA_CLASSE_HOR"), txt(h, "FLANGE_DESCARGA_POSICAO_HOR")};
        v.diamProjInt = mostra(h, "ROTOR_DIA_PROJ_INT_HOR");
        v.diamProjExt = mostra(h, "ROTOR_DIA_PROJ_EXT_HOR");
        v.materiais = {txt(h, "MATL_CORPO_HOR"),
                       txt(h, "MATL_ROTOR_HOR"),
                       txt(h, "MATL_ANEL_DESGASTE_CORPO_HOR"),
                       txt(h, "MATL_ANEL_DESGASTE_ROTOR_HOR"),
                       txt(h, "MATL_EIXO_HOR"),
                       txt(h, "MATL_LUVA_PROTETORA_EIXO_HOR"),
                       txt(h, "MATL_SOBREPOSTA_HOR")};
        auto marcado = [&h](const char* c) { return chaveCodigo(txt(h, c)) == QLatin1String("S"); };
        v.resfCxGax = marcado("RESF_CX_GAX_HOR");
        v.resfApGax = marcado("RESF_AP_GAX");
        v.resfSuporte = marcado("RESF_SUPORTE_HOR");
        v.resfPedestal = marcado("RESF_PEDESTAL_HOR");
        v.consumoAgua = mostra(h, "RESFRIAMENTO_CONSUMO_AGUA_HOR");
    }
    return v;
}

// ---------------------------------------------------------------------------------------------
// Checks

namespace {

// A typed text within the characters its field takes.
void cabe(Verificacao& ver, const QString& t, int maximo, const char* campo, const char* rotulo)
{
    ver.exige(t.trimmed().size() <= maximo, Motivo::ForaDoLimite, QLatin1String(campo),
              Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(QString::fromUtf8(rotulo)).arg(maximo));
}

} // namespace

Verificacao verifica(const Valores& v)
{
    Verificacao ver;
    ver.obrigatorio(v.numero, QStringLiteral("cbNum_Proposta"), Mensagem("Numero da Proposta obrigatório."))
        .obrigatorio(v.versao, QStringLiteral("eVersao_Proposta"), Mensagem("Numero da Versão da Proposta obrigatória."))
        .obrigatorio(v.linha, QStringLiteral("cbLinha_Proposta"), Mensagem("Linha da Proposta obrigatória."))
        .obrigatorio(v.modelo, QStringLiteral("cbModelo"), Mensagem("Modelo da Bomba obrigatório."))
        .obrigatorio(v.tamanho, QStringLiteral("cbTamanho"), Mensagem("Tamanho da Bomba obrigatório."))
        .obrigatorio(v.qtdBombas, QStringLiteral("eQtd_Bombas"), Mensagem("Quantidade de Bombas obrigatória."))
        .obrigatorio(v.vazao, QStringLiteral("eVazao_Nominal"), Mensagem("Vazão Nominal obrigatória."))
        .obrigatorio(v.altura, QStringLiteral("eAltura_Manometrica_Total"), Mensagem("Altura Manométrica Total obrigatória."))
        .obrigatorio(v.npshDisponivel, QStringLiteral("eNpsh_Disponivel"), Mensagem("NPSH Disponível obrigatório."))
        .obrigatorio(v.combinacao, QStringLiteral("cbComb_Matls"), Mensagem("Combinação de Materiais obrigatória."));
    ver.exige(numeroDoItem(v.linha).has_value(), Motivo::NaoNumero, QStringLiteral("cbLinha_Proposta"),
              Mensagem("Linha da Proposta obrigatória."));

    struct Campo {
        const QString* texto;
        const char* campo;
        const char* rotulo;
        bool inteiro;
    };
    const Campo numeros[] = {
        {&v.qtdBombas, "eQtd_Bombas", "Qtde", true},
        {&v.linhaRefAltern, "eLinha_Ref_Altern", "Linha de Referência:", true},
        {&v.temperatura, "eTemperatura_Operacao", "Temperatura de operação", false},
        {&v.pesoEspecifico, "ePeso_Especifico", "Peso específico", false},
        {&v.viscosidade, "eViscosidade", "Viscosidade", false},
        {&v.vazao, "eVazao_Nominal", "Vazão nominal", false},
        {&v.altura, "eAltura_Manometrica_Total", "Altura manométrica total", false},
        {&v.pressaoSuccao, "ePressao_Succao", "Pressão de sucção", false},
        {&v.pressaoDescarga, "ePressao_Descarga", "Pressão de descarga", false},
        {&v.npshRequerido, "eNpsh_Requerido", "NPSH requerido", false},
        {&v.npshDisponivel, "eNpsh_Disponivel", "NPSH disponível", false},
        {&v.rotacao, "eRotacao_Nominal", "Rotação nominal", false},
        {&v.rendimento, "eRendimento_Nominal", "Rendimento nominal", false},
        {&v.potenciaAbsorvida, "ePotencia_Absorvida_Nominal", "Potência absorvida nominal", false},
        {&v.motorRecomendado, "eMotor_Recomendado", "Motor recomendado", false},
        {&v.amtShutoff, "eAmt_Shutoff", "AMT Shut-Off", false},
        {&v.vazaoMinima, "eVazao_Minima_Continua", "Vazão mínima contínua", false},
        {&v.frequencia, "Edit1", "Frequência", true},
        {&v.diamProjInt, "eRotor_Dia_Proj_Int_Hor", "Proj:", false},
        {&v.diamProjExt, "eRotor_Dia_Proj_Ext_Hor", "Proj:", false},
        {&v.consumoAgua, "eResfriamento_Consumo_Agua_Hor", "Consumo total de água", false},
    };
    for (const Campo& c : numeros) {
        if (c.inteiro)
            ver.inteiro(*c.texto, QLatin1String(c.campo), QString::fromUtf8(c.rotulo));
        else
            ver.numero(*c.texto, QLatin1String(c.campo), QString::fromUtf8(c.rotulo));
    }

    // Texts within the characters of their fields (the same on both databases).
    cabe(ver, v.tag, 15, "eTag", "# Tag");
    cabe(ver, v.servico, 30, "eServico", "Serviço");
    cabe(ver, v.liquido, 30, "cbLiquido_Bombear", "Líquido a bombear");
    cabe(ver, v.viscosidadeUnidade, 3, "eViscosidade_Unidade", "Viscosidade");
    cabe(ver, v.frequencia, 2, "Edit1", "Frequência");
    cabe(ver, v.combinacao, 10, "cbComb_Matls", "Combinação");
    const std::pair<const Bocal*, const char*> bocais[] = {{&v.succao, "Succao"}, {&v.descarga, "Descarga"}};
    for (const auto& [b, nome] : bocais) {
        const QString base = QStringLiteral("eFlange_%1_").arg(QLatin1String(nome));
        ver.exige(b->diametro.trimmed().size() <= 4, Motivo::ForaDoLimite, base + QStringLiteral("Diam_Hor"),
                  Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(QStringLiteral("Diam.(mm)")).arg(4));
        ver.exige(b->norma.trimmed().size() <= 10, Motivo::ForaDoLimite, base + QStringLiteral("Norma_Hor"),
                  Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(QStringLiteral("Norma")).arg(10));
        ver.exige(b->classe.trimmed().size() <= 7, Motivo::ForaDoLimite, base + QStringLiteral("Classe_Hor"),
                  Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(QStringLiteral("Classe pressão")).arg(7));
        ver.exige(b->posicao.trimmed().size() <= 10, Motivo::ForaDoLimite, base + QStringLiteral("Posicao_Hor"),
                  Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(QStringLiteral("Posição")).arg(10));
    }
    const Materiais& m = v.materiais;
    cabe(ver, m.corpo, 20, "eMatl_Corpo_Hor", "Corpo");
    cabe(ver, m.rotor, 20, "eMatl_Rotor_Hor", "Rotor");
    cabe(ver, m.anelCorpo, 20, "eMatl_Anel_Desgaste_Corpo_Hor", "Anel de desgaste do corpo");
    cabe(ver, m.anelRotor, 20, "eMatl_Anel_Desgaste_Rotor_Hor", "Anel de desgaste do rotor");
    cabe(ver, m.eixo, 20, "eMatl_Eixo_Hor", "Eixo");
    cabe(ver, m.luva, 20, "eMatl_Luva_Protetora_Eixo_Hor", "Luva protetora do eixo");
    cabe(ver, m.sobreposta, 20, "eMatl_Sobreposta_Hor", "Sobreposta");
    return ver;
}

// ---------------------------------------------------------------------------------------------
// Save and delete

namespace {

QVariant inteiroOuZero(const QString& t)
{
    if (t.trimmed().isEmpty())
        return 0;
    if (const auto i = lerInteiro(t))
        return *i;
    return QVariant(QMetaType::fromType<int>());
}

QVariant basePor(const QString& t, double fator)
{
    const QVariant n = numero(t);
    if (n.isNull())
        return n;
    return n.toDouble() * fator;
}

QString sn(bool marcado)
{
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

Gravacao gravacao(const Valores& v, const Unidades& u)
{
    Gravacao g;
    g.chave = ChaveLinha{v.numero.trimmed(), v.versao.trimmed(), numeroDoItem(v.linha).value_or(0), letra(Familia::Horizontal)};
    g.familia = Familia::Horizontal;
    const QString frequencia = v.frequencia.trimmed().isEmpty() ? QStringLiteral("0") : v.frequencia.trimmed();
    const QString sentido = v.sentido.grava(sentidoRotacao());
    g.linha = {
        {QStringLiteral("TAG"), texto(v.tag)},
        {QStringLiteral("COMB_MATLS"), texto(v.combinacao)},
        {QStringLiteral("QTD_BOMBAS"), inteiroOuZero(v.qtdBombas)},
        {QStringLiteral("SERVICO"), texto(v.servico)},
        {QStringLiteral("LIQUIDO_BOMBEAR"), texto(v.liquido)},
        {QStringLiteral("TEMPERATURA_OPERACAO"), numero(v.temperatura)},
        {QStringLiteral("PESO_ESPECIFICO"), numero(v.pesoEspecifico)},
        {QStringLiteral("VISCOSIDADE"), numero(v.viscosidade)},
        {QStringLiteral("VISCOSIDADE_UNIDADE"), texto(v.viscosidadeUnidade)},
        {QStringLiteral("DATA_LINHA"), hoje()},
        {QStringLiteral("VAZAO_NOMINAL"), numero(v.vazao)},
        {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), numero(v.altura)},
        {QStringLiteral("PRESSAO_SUCCAO"), numero(v.pressaoSuccao)},
        {QStringLiteral("PRESSAO_DESCARGA"), numero(v.pressaoDescarga)},
        {QStringLiteral("NPSH_DISPONIVEL"), numero(v.npshDisponivel)},
        {QStringLiteral("NPSH_REQUERIDO"), numero(v.npshRequerido)},
        {QStringLiteral("ROTACAO_NOMINAL"), numero(v.rotacao)},
        {QStringLiteral("ROTACAO_CURVA"), numero(v.rotacao)},
        {QStringLiteral("RENDIMENTO_NOMINAL"), numero(v.rendimento)},
        {QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), numero(v.potenciaAbsorvida)},
        {QStringLiteral("MOTOR_RECOMENDADO"), numero(v.motorRecomendado)},
        {QStringLiteral("AMT_SHUTOFF"), numero(v.amtShutoff)},
        {QStringLiteral("VAZAO_MINIMA_CONTINUA"), numero(v.vazaoMinima)},
        {QStringLiteral("FREQUENCIA"), frequencia},
        {QStringLiteral("DENSIDADE"), numero(v.pesoEspecifico)},
        {QStringLiteral("FQ"), 1.0},
        {QStringLiteral("FR"), 1.0},
        {QStringLiteral("FH1"), 1.0},
        {QStringLiteral("FH2"), 1.0},
        {QStringLiteral("FH3"), 1.0},
        {QStringLiteral("FH4"), 1.0},
        {QStringLiteral("QC"), basePor(v.vazao, u.fatorQ)},
        {QStringLiteral("HC"), basePor(v.altura, u.fatorH)},
        {QStringLiteral("MODELO"), texto(v.modelo)},
        {QStringLiteral("TAMANHO"), texto(v.tamanho)},
        {QStringLiteral("TIPO_LINHA_PROPOSTA"), v.basica ? QStringLiteral("B") : QStringLiteral("A")},
        {QStringLiteral("LINHA_REF_ALTERN"), inteiroOuZero(v.linhaRefAltern)},
        // No sense chosen keeps the stored one.
        {QStringLiteral("SENTIDO_ROTACAO"), sentido.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(sentido)},
    };
    const Materiais& m = v.materiais;
    g.familiaRow = {
        {QStringLiteral("MATL_CORPO_HOR"), texto(m.corpo)},
        {QStringLiteral("MATL_ROTOR_HOR"), texto(m.rotor)},
        {QStringLiteral("MATL_ANEL_DESGASTE_CORPO_HOR"), texto(m.anelCorpo)},
        {QStringLiteral("MATL_ANEL_DESGASTE_ROTOR_HOR"), texto(m.anelRotor)},
        {QStringLiteral("MATL_EIXO_HOR"), texto(m.eixo)},
        {QStringLiteral("MATL_LUVA_PROTETORA_EIXO_HOR"), texto(m.luva)},
        {QStringLiteral("MATL_SOBREPOSTA_HOR"), texto(m.sobreposta)},
        {QStringLiteral("FLANGE_SUCCAO_DIAM_HOR"), texto(v.succao.diametro)},
        {QStringLiteral("FLANGE_SUCCAO_NORMA_HOR"), texto(v.succao.norma)},
        {QStringLiteral("FLANGE_SUCCAO_CLASSE_HOR"), texto(v.succao.classe)},
        {QStringLiteral("FLANGE_SUCCAO_POSICAO_HOR"), texto(v.succao.posicao)},
        {QStringLiteral("FLANGE_DESCARGA_DIAM_HOR"), texto(v.descarga.diametro)},
        {QStringLiteral("FLANGE_DESCARGA_NORMA_HOR"), texto(v.descarga.norma)},
        {QStringLiteral("FLANGE_DESCARGA_CLASSE_HOR"), texto(v.descarga.classe)},
        {QStringLiteral("FLANGE_DESCARGA_POSICAO_HOR"), texto(v.descarga.posicao)},
        {QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), numero(v.diamProjInt)},
        {QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"), numero(v.diamProjExt)},
        {QStringLiteral("RESF_CX_GAX_HOR"), sn(v.resfCxGax)},
        {QStringLiteral("RESF_AP_GAX"), sn(v.resfApGax)},
        {QStringLiteral("RESF_SUPORTE_HOR"), sn(v.resfSuporte)},
        {QStringLiteral("RESF_PEDESTAL_HOR"), sn(v.resfPedestal)},
        {QStringLiteral("RESFRIAMENTO_CONSUMO_AGUA_HOR"), numero(v.consumoAgua)},
    };
    return g;
}

ChaveLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v)
{
    verifica(v).exige();
    const Gravacao g0 = gravacao(v, Unidades{});
    // The flow and head in base units by the factors of the proposal's own unit standard.
    const Cabecalho cab = leCabecalho(db, autor, g0.chave.numero, g0.chave.versao);
    const Gravacao g = gravacao(v, unidadesDoPadrao(db, cab.padraoUnitario));
    folhas::grava(db, autor, g);
    return g.chave;
}

void exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave)
{
    excluiLinha(db, autor, chave, Familia::Horizontal);
}

} // namespace vortiga::folhas::horizontal
