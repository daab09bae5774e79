/*
 * Turns compact column lists into table descriptions, and converts values, lines, file names and
 * control lists to and from their exchange text. The descriptions are built once on first use and
 * then shared; the lookups hand out pointers into them. A writer needs textoValor first, then
 * recusaValor on the result, then linhaTroca, because a line has no escaping; a reader goes the
 * other way with valoresLinha and leValor. The control list functions work on the raw bytes of a
 * file, and leControle leans on tabelaDoArquivo to decide which names may appear. Nothing here
 * opens a file or touches the database: callers supply and receive strings and bytes.
 */
#include "exchange/FormatoTroca.h"

#include "exchange/Cp1252.h"
#include "proposals/Registro.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <utility>
#include <cmath>
#include <set>
#include <string>

namespace vortiga::troca {

namespace {

// The literal form of one table, kept as plain C strings so that the lists below stay readable;
// daDefinicao expands it into a TabelaTroca.
struct Definicao {
    const char* tabela;
    const char* palavra;
    // One less than the rows of a full file: 150 for PROPOSTA means 151 rows per file.
    int limite;
    const char* colunas; // blank-separated; "*" the fixed "Coment"
};

// The primary key of each table beyond NUM_PROPOSTA VERSAO_PROPOSTA (as the schema creates it).
const char* chaveAlem(const QString& tabela)
{
    // PROPOSTA has to be listed although it adds nothing: without its entry it would fall through
    // to the family key below and gain two columns it does not have.
    static const std::pair<const char*, const char*> chaves[] = {
            {"PROPOSTA", ""},
            {"LINHA_PROPOSTA", "LINHA_PROPOSTA"},
            {"SOBRESSALENTES", "LINHA_PROPOSTA TIPO_DATASHEET SEQUENCIA"},
            {"ACESSORIO_LIN_PROPOSTA", "LINHA_PROPOSTA TIPO_DATASHEET ACESSORIO_PARA_BOMBA"},
            {"SIMPLES_DESENHO", "LINHA_PROPOSTA TIPO_DESENHO"},
            {"SIMPLES_PCQ", "LINHA_PROPOSTA TIPO_TESTE"},
            {"PERDA_CARGA", "LINHA_PROPOSTA"},
            {"CURVA_PERDA_CARGA", "LINHA_PROPOSTA I_PERDA"},
            {"PERDA_CARGA_FORMULA", "LINHA_PROPOSTA"},
            {"PERDA_CARGA_COMPONENTES", "LINHA_PROPOSTA SEGMENTO COMPONENTE"},
    };
    for (const auto& [t, c] : chaves)
        if (tabela == QLatin1String(t))
            return c;
    // Reached by HORIZONTAL, VERTICAIS, SUBMERSA, SUBMERSIVEL and POLPA. A new table with another
    // key needs an entry above, as a missing one gets this key without any error.
    return "LINHA_PROPOSTA TIPO_DATASHEET"; // the family tables
}

// Both orders here are part of the format: the columns give the position of each value in a line,
// which carries no names, and the entries give the export order. Moving or inserting a column
// shifts every value after it for an installation that holds the former list. The pieces of a
// column list are joined by the compiler, so each piece but the last must end in a blank;
// otherwise two names would merge into one.
const Definicao kDefinicoes[] = {
        {"PROPOSTA", "Proposta", 150,
         "NUM_PROPOSTA VERSAO_PROPOSTA DATA_CONSULTA NOME_PROJETO DATA_VENCIMENTO DATA_PROPOSTA CARGO_CONTATO "
         "NUM_SOLICITACAO_CLIENTE STATUS QUANTIDADE_ITENS VALOR_TOTAL_PROPOSTA VALOR_ABERTO VALOR_CANCELADO "
         "VALOR_PERDIDO MOTIVO_PERDA_CANCELAMENTO COD_ORCAMENTISTA UF_PROJETO CIDADE_PROJETO * "
         "PERCENTO_EMBALAGEM PERCENTO_FRETE PERCENTO_ENCARGOS_FINAN PERCENTO_COMISSAO PERCENTO_OUTROS "
         "COD_COORDENADOR NOME_FANTASIA CONTATO DEPTO CLASSE_PROPOSTA NOME_PADRAO_UNITARIO MOEDA "
         "QTD_BOMBAS_PROPOSTA VALOR_GANHO QTD_BOMBAS_ABERTO QTD_BOMBAS_CANCELADO QTD_BOMBAS_PERDIDO "
         "QTD_BOMBAS_GANHO VALOR_TOTAL_SOBRESSALENTES VALOR_TOTAL_ALTERNATIVA VALOR_DESCONTO"},
        {"LINHA_PROPOSTA", "Linha_Proposta", 200,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA TAG COMB_MATLS QTD_BOMBAS BOMBA_COD_SYMIX TIPO_SELECAO "
         "FREQUENCIA SERVICO LIQUIDO_BOMBEAR TEMPERATURA_OPERACAO PESO_ESPECIFICO VISCOSIDADE_UNIDADE "
         "VISCOSIDADE VAZAO_NOMINAL ALTURA_MANOMETRICA_TOTAL PRESSAO_SUCCAO PRESSAO_DESCARGA NPSH_DISPONIVEL "
         "ROTACAO_NOMINAL SOLIDO_SUSPENSAO TIPO_DATASHEET PERDA_COLUNA_CRIVO VALOR_UNITARIO BOMBA_PERC_DESC "
         "BOMBA_FATOR NPSH_REQUERIDO RENDIMENTO_NOMINAL POTENCIA_ABSORVIDA_NOMINAL MOTOR_RECOMENDADO "
         "AMT_SHUTOFF VAZAO_MINIMA_CONTINUA DENSIDADE ROTACAO_CURVA VALOR_UNIT_LIN_PROPOSTA FQ FR FH1 FH2 FH3 "
         "FH4 QC HC OBS1 OBS2 OBS3 OBS4 OBS5 OBS6 OBS7 OBS8 OBS9 OBS10 MODELO TAMANHO LINHA_VINCULO "
         "TIPO_ASSOCIACAO QTD_ASSOC FATOR_ICMS TIPO_LINHA_PROPOSTA STATUS_LINHA_PROPOSTA LINHA_REF_ALTERN "
         "VALOR_ARREDONDAMENTO ROSCADA_FLANGEADA POTENCIA_FINAL_CURVA SENTIDO_ROTACAO"},
        {"HORIZONTAL", "Horizontal", 200,
         "NUM_PROPOSTA LINHA_PROPOSTA VERSAO_PROPOSTA TIPO_DATASHEET MATL_CORPO_HOR MATL_ROTOR_HOR "
         "MATL_ANEL_DESGASTE_CORPO_HOR MATL_ANEL_DESGASTE_ROTOR_HOR MATL_EIXO_HOR MATL_LUVA_PROTETORA_EIXO_HOR "
         "MATL_SOBREPOSTA_HOR PCQ_HOR FLANGE_SUCCAO_DIAM_HOR FLANGE_SUCCAO_NORMA_HOR FLANGE_SUCCAO_CLASSE_HOR "
         "FLANGE_SUCCAO_POSICAO_HOR FLANGE_DESCARGA_DIAM_HOR FLANGE_DESCARGA_NORMA_HOR "
         "FLANGE_DESCARGA_CLASSE_HOR FLANGE_DESCARGA_POSICAO_HOR ROTOR_DIA_PROJ_INT_HOR ROTOR_DIA_PROJ_EXT_HOR "
         "VEDACAO_GAXETA_HOR GAXETA_MAT_HOR VEDACAO_GAXETA_EXEC_HOR VEDACAO_SELO_HOR VEDACAO_LIQ_EXT_HOR "
         "VEDACAO_VAZAO_HOR VEDACAO_PRESSAO_HOR RESF_CX_GAX_HOR RESF_AP_GAX RESF_SUPORTE_HOR RESF_PEDESTAL_HOR "
         "RESFRIAMENTO_CONSUMO_AGUA_HOR PINTURA PINTURA_NORMA_HOR DESENHO_HOR COD_SYMIX_HOR DNSAUX "
         "LIQ_REFRIG_BOMBA_VAZAO LIQ_REFRIG_BOMBA_PRESSAO"},
        {"VERTICAIS", "Verticais", 100,
         "NUM_PROPOSTA LINHA_PROPOSTA VERSAO_PROPOSTA TIPO_DATASHEET POTENCIA_DISSIP_MANCAIS_VER "
         "POTENCIA_DISSIP_GAXETA_VER SUBMERGENCIA_MIN_VER BOMBA_TIPO_VER ACIONAMENTO_VER ROTOR_TIPO_VER "
         "ROTOR_FLUXO_VER MANC_COL_LUBRIF_VER MANC_ESCORA_LUBRIF_VER MANC_ESCORA_REFRIG_VER EIXO_ACOPLADOS_VER "
         "EIXO_TUBO_VER BOCA_DESC_VER VEDACAO_VER VEDACAO_LIQUIDO_VER CONEXAO_AUX_VER_MANOMETRO "
         "CONEXAO_AUX_VER_DRENO CONEXAO_AUX_VER_AGUA CONEXAO_AUX_VER_LUB SENTIDO_ROTAC_VER PINTURA_VER "
         "MATL_VER COD_COMBINACAO_VER GRUPO_PRODUTO_VER FLANGE_SUC_DIA_VER FLANGE_SUC_NORMA_VER "
         "FLANGE_SUC_CLASS_VER FLANGE_SUC_POSICAO_VER FLANGE_DESC_DIA_VER FLANGE_DESC_NORMA_VER "
         "FLANGE_DESC_CLASS_VER FLANGE_DESC_POSICAO_VER DIA_ROTOR_MAX_VER DIA_ROTOR_MIN_VER DIA_ROTOR_PROJ_VER "
         "NUM_ESTAG_VER DIA_TUBO_COL_VER COMPRIM_CRIVO_SUC_VER NUM_MANCAIS_COL_VER COMPRIM_BOMBEADOR_VER "
         "TUBO_COL_QTD_VER TUBO_COL_COMPRIM_VER TUBO_SUP_COMPR_VER TOTAL_HASTE_COMPR_VER PCQ_VER DESENHOS_VER "
         "ALTURA_MANOM_NOMINAL POTENCIA_ABSORVIDA_TOTAL PESO_TOTAL_VER DIA_ROTOR_PROJ_EXT_VER DNSAUX "
         "MATL_CORPO_VER MATL_ROTOR_VER MATL_EIXO_VER MATL_LUVA_VER MATL_ANEL_DESG_CORPO_VER "
         "MATL_ANEL_DESG_ROTOR_VER TUBOS_COL_COMPR POTENCIA_ABSORVIDA_BOMBEADOR NUM_VARIACAO COLUNA"},
        {"SUBMERSA", "Submersa", 100,
         "NUM_PROPOSTA LINHA_PROPOSTA VERSAO_PROPOSTA TIPO_DATASHEET TENSAO_OPERACAO_SUBSA DIAM_ROTOR_PROJETO "
         "TIPO_LIGACAO_SUBSA METODO_PARTIDA_SUBSA ENROLAMENTO_SUBSA MATL_DIFUSOR_SUBSA MATL_CORPO_BOMBA_SUBSA "
         "MATL_ROTOR_BOMBA_SUBSA MATL_EIXO_BOMBA_SUBSA MATL_BUCHA_MANCAL_SUBSA MATL_LUVA_MANCAL_SUBSA "
         "MATL_CORPO_MOTOR_SUBSA MATL_CAMISA_ESTATOR_SUBSA MATL_EIXO_MOTOR_SUBSA MATL_BUCHA_MANCAL_MOTOR_SUBSA "
         "MATL_MANCAL_AXIAL_MOTOR_SUBSA PCQ_SUBSA DESENHO_SUBSA PINTURA_SUBSA COD_SYMIX_BOMBA_SUBSA "
         "COD_SYMIX_MOTOR_SUBSA DIAM_MIN_POCO_SUBSA DIAM_BOCA_ROSQUEADA_SUBSA DIAM_MAX_CONJ_SUBSA "
         "COMPR_TOT_GRUPO_SUBSA"},
        {"SUBMERSIVEL", "Submersivel", 100,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA TIPO_DATASHEET NUM_POLOS TENSAO_OPERACAO TIPO_PARTIDA "
         "SUBMERGENCIA_MINIMA FLANGE_BOMBA_DIAM_SUBVEL FLANGE_BOMBA_NORMA_SUBVEL FLANGE_BOMBA_CLASSE_SUBVEL "
         "FLANGE_BOMBA_POSICAO_SUBVEL FLANGE_CURVA_DIAM_SUBVEL FLANGE_CURVA_NORMA_SUBVEL "
         "FLANGE_CURVA_CLASSE_SUBVEL FLANGE_CURVA_POSICAO_SUBVEL CARCACA_SUBVEL CARCACA_MONTAGEM_SUBVEL "
         "ROTOR_TIPO_SUBVEL ROTOR_ENTRADA_SUBVEL ROTOR_FLUXO_RADIAL_SUBVEL ROTOR_DIA_SUBVEL "
         "ROTOR_PROJETO_SUBVEL VEDACAO_SUPERIOR_SUBVEL VEDACAO_INFERIOR_SUBVEL MATL_CORPO_SUBVEL "
         "MATL_ROTOR_BOMBA_SUBVEL MATL_EIXO_SUBVEL MATL_ANEL_DESG_ROTOR_SUBVEL MATL_ANEL_DESG_CORPO_SUBVEL "
         "MATL_LUVA_PROT_EIXO_SUBVEL PCQ_SUBVEL PINTURA_SUBVEL DESENHO_SUBVEL COD_SYMIX_SUBVEL DNSAUX"},
        {"POLPA", "Polpa", 100,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA TIPO_DATASHEET D50 DENSIDADE_SOLIDOS TAM_MAX_PARTICULA "
         "DENSIDADE_POLPA VISCOSIDADE_POLPA CONC_SOLIDOS_PESO CONC_SOLIDOS_VOL VAZAO_SOLIDOS RET_MALHA_20 "
         "LB_RET_MALHA_20 RET_MALHA_35 LB_RET_MALHA_35 RET_MALHA_48 LB_RET_MALHA_48 RET_MALHA_100 "
         "LB_RET_MALHA_100 RET_MALHA_200 LB_RET_MALHA_200 RET_MALHA_M200 LB_RET_MALHA_M200 CICLO_TRAB "
         "VELOC_SUCCAO VELOC_RECALQUE VELOC_PERIF PRESS_MAX_CARC ALTURA_MAX_PROJ POT_MAX_EM_AGUA "
         "RENDIMENTO_EM_AGUA FLANGE_SUCCAO_POSICAO_POLP FLANGE_DESCARGA_POSICAO_POLP ROTOR_DIAMETRO "
         "TIPO_VEDACAO TIPO_SELO VAZAO_AGUA_GAXETA PRESSAO_AGUA_GAXETA MANCAIS_LUBRIFICACAO POSICAO_EIXO "
         "MATL_CARCACA MATL_EIXO MATL_GAXETAS MATL_BASE MATL_ROTOR MATL_LUVA MATL_REVESTIMENTO MATL_PEDESTAL "
         "MATL_ROLAMENTOS"},
        {"SOBRESSALENTES", "Sobressalentes", 500,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA TIPO_DATASHEET SEQUENCIA COD_SYMIX DESCRICAO MATERIAL "
         "QUANTIDADE VALOR_UNITARIO PERC_DESCONTO FATOR"},
        {"ACESSORIO_LIN_PROPOSTA", "Acessorio_Lin_Proposta", 400,
         "NUM_PROPOSTA LINHA_PROPOSTA VERSAO_PROPOSTA TIPO_DATASHEET ACESSORIO_PARA_BOMBA DESCRICAO QUANTIDADE "
         "VALOR_UNITARIO PERC_DESCONTO FATOR CODIGO_SYMIX CA1 CA2 CA3 CA4 CA5 CA6 CA7 CA8 CA9 CA10 CA11 CA12 "
         "CA13 CA14 CA15"},
        {"SIMPLES_DESENHO", "Simples_Desenho", 800,
         "TIPO_DESENHO NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA QTD_DESENHOS"},
        {"SIMPLES_PCQ", "Simples_Pcq", 100,
         "TIPO_TESTE NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA TIPO_INSPECAO DETALHE_INSPECAO"},
        {"PERDA_CARGA", "Perda_Carga", 100,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA DESNIVEL_SUCCAO TIPO_DESNIVEL_SUCCAO DESNIVEL_RECALQUE "
         "METODO_CALCULO AMT_CALCULADA"},
        {"CURVA_PERDA_CARGA", "Curva_Perda_Carga", 100,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA I_PERDA Q_PERDA H_PERDA"},
        {"PERDA_CARGA_FORMULA", "Perda_Carga_Formula", 100,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA FORMULA"},
        {"PERDA_CARGA_COMPONENTES", "Perda_Carga_Componentes", 100,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA SEGMENTO COMPONENTE TIPO_COMPONENTE QUANTIDADE DIAMETRO "
         "COEFICIENTE COMPR_EQUIV"},
};

// The complements (see FormatoTroca.h), with the table they complete.
const Definicao kComplementos[] = {
        {"LINHA_PROPOSTA", "Encargos_Linha", 200,
         "NUM_PROPOSTA VERSAO_PROPOSTA LINHA_PROPOSTA ENCARGO_EMBALAGEM ENCARGO_FRETE ENCARGO_FINANCEIRO "
         "ENCARGO_OUTROS ENCARGO_COMISSAO"},
};

// Expands one literal entry. The key is found by name through chaveAlem, so a complement gets the
// key of the table it completes, since both carry the same table name.
TabelaTroca daDefinicao(const Definicao& d)
{
    TabelaTroca t;
    t.tabela = QString::fromLatin1(d.tabela);
    t.palavra = QString::fromLatin1(d.palavra);
    t.limite = d.limite;
    // The "*" becomes an empty name but keeps its place, so the columns after it hold their index.
    // In PROPOSTA it is the 19th entry, index 18, and COD_COORDENADOR and the others still line up
    // with the values of a line.
    for (const QString& c : QString::fromLatin1(d.colunas).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        t.colunas << (c == QLatin1String("*") ? QString() : c);
    // 0 where NUM_PROPOSTA comes first, 1 where TIPO_DESENHO or TIPO_TESTE precedes it. A
    // definition without that column would give -1.
    t.posicaoNumero = int(t.colunas.indexOf(QStringLiteral("NUM_PROPOSTA")));
    // The key order is fixed here and need not match the file order: HORIZONTAL writes
    // LINHA_PROPOSTA before VERSAO_PROPOSTA, yet its key lists the version second. Look key
    // columns up by name in a table's line, not by position. For PROPOSTA the added part is empty,
    // because SkipEmptyParts drops the single empty piece.
    t.chave = QStringList{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA")} +
              QString::fromLatin1(chaveAlem(t.tabela)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return t;
}

} // namespace

// The one place that composes a file name; tabelaDoArquivo compares against it, so both sides
// follow a change made here, apart from the start and ending that function tests itself.
QString TabelaTroca::arquivo(const QString& prefixo, int n) const
{
    return palavra + QLatin1Char('_') + prefixo + QLatin1Char('_') + QString::number(n) + QStringLiteral(".txt");
}

const std::vector<TabelaTroca>& tabelasTroca()
{
    // Built on the first call and const from then on, so the pointers that tabelaTroca and
    // tabelaDoArquivo return stay valid until the program ends.
    static const std::vector<TabelaTroca> tabelas = [] {
        std::vector<TabelaTroca> l;
        for (const Definicao& d : kDefinicoes)
            l.push_back(daDefinicao(d));
        return l;
    }();
    return tabelas;
}

const std::vector<TabelaTroca>& complementosTroca()
{
    static const std::vector<TabelaTroca> complementos = [] {
        std::vector<TabelaTroca> l;
        for (const Definicao& d : kComplementos)
            l.push_back(daDefinicao(d));
        return l;
    }();
    return complementos;
}

// Cuts off as many leading columns as the key has, which holds only while a complement lists its
// key columns first. Encargos_Linha has 8 columns and a key of 3, leaving the 5 charges.
QStringList colunasComplemento(const TabelaTroca& complemento)
{
    return complemento.colunas.mid(complemento.chave.size());
}

// The comparison is case-sensitive and takes the database name, "LINHA_PROPOSTA", not the file
// word "Linha_Proposta".
const TabelaTroca* tabelaTroca(const QString& tabela)
{
    for (const TabelaTroca& t : tabelasTroca())
        if (t.tabela == tabela)
            return &t;
    return nullptr;
}

// The pointer returned points into `tabelas`, so a caller that passes a vector of its own must
// keep it alive and unchanged while using the result.
const TabelaTroca* tabelaDoArquivo(const QString& nome, const QString& prefixo, const std::vector<TabelaTroca>& tabelas)
{
    for (const TabelaTroca& t : tabelas) {
        const QString inicio = t.palavra + QLatin1Char('_') + prefixo + QLatin1Char('_');
        if (!nome.startsWith(inicio) || !nome.endsWith(QLatin1String(".txt")))
            continue;
        bool ok = false;
        // What stands between the start and the 4 characters of ".txt". The start ends in "_", so
        // the two cannot overlap and the length is never negative; "Proposta_501_.txt" leaves an
        // empty text, which toInt refuses.
        const int n = nome.mid(inicio.size(), nome.size() - inicio.size() - 4).toInt(&ok);
        // Composing the name again refuses other spellings of the same number:
        // "Proposta_501_01.txt" parses as 1 but would be written "Proposta_501_1.txt", so it does
        // not match. Each file thus has a single accepted name.
        if (ok && n > 0 && t.arquivo(prefixo, n) == nome)
            return &t;
    }
    return nullptr;
}

// An infinity or NaN has no form in the files and gives an empty text, which reads back as NULL.
QString textoNumero(double v)
{
    if (!std::isfinite(v))
        return {};
    // Also catches negative zero, which to_chars would write as "-0".
    if (v == 0)
        return QStringLiteral("0");
    // The shortest text that reads back to the same double, in plain decimal notation.
    char buf[400];
    // Without a precision, to_chars picks the shortest digits that round-trip, and the fixed
    // format keeps exponents out, which leNumero would refuse. Fixed notation can run to well over
    // 300 characters for extreme doubles, hence the 400 of the buffer. The point is the only
    // character to swap: 1234.5 gives "1234.5", then "1234,5".
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    QString t = QString::fromLatin1(buf, r.ptr - buf);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString textoData(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    QString t = d.date().toString(QStringLiteral("dd/MM/yyyy"));
    // Midnight counts as a date without a time, and leValor mirrors this by giving back a plain
    // date. Fractions of a second are not written.
    if (d.time().isValid() && d.time() != QTime(0, 0))
        t += QLatin1Char(' ') + d.time().toString(QStringLiteral("hh:mm:ss"));
    return t;
}

// Picks the text by the column's type rather than by the variant's own, because a stored value may
// be held as another type than its column suggests.
QString textoValor(const QVariant& valor, TipoValor tipo)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (tipo) {
    case TipoValor::Texto:
        return valor.toString();
    case TipoValor::Numero: {
        bool ok = false;
        const double v = valor.toDouble(&ok);
        if (ok)
            return textoNumero(v);
        // A stored text that reads as a number (the embedded database keeps what it was given).
        const auto n = leNumero(valor.toString());
        return n ? textoNumero(*n) : valor.toString();
    }
    case TipoValor::Data: {
        // A date and a date with time are taken directly; anything else is treated as text in ISO
        // form.
        if (valor.metaType().id() == QMetaType::QDate)
            return textoData(QDateTime(valor.toDate(), QTime(0, 0)));
        if (valor.metaType().id() == QMetaType::QDateTime)
            return textoData(valor.toDateTime());
        const QString s = valor.toString().trimmed();
        if (s.isEmpty())
            return {};
        QDateTime d = QDateTime::fromString(s, Qt::ISODate);
        // Second attempt for a text whose whole does not parse: its first ten characters as an ISO
        // date, at midnight. If that fails too, the trimmed text is returned unchanged.
        if (!d.isValid())
            d = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
        return d.isValid() ? textoData(d) : s;
    }
    }
    return {};
}

// Stricter than the usual number parsers: "1.234,5", "+5", ",5" and "1e3" are all refused, so that
// a thousands point can never be mistaken for a decimal one. Blanks around the number are allowed.
std::optional<double> leNumero(const QString& texto)
{
    const QString t = texto.trimmed();
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    // from_chars knows only the point as decimal sign and ignores the locale, so the result does
    // not depend on the workstation's settings. The pattern has already ruled out any point in the
    // input.
    std::string s = t.toStdString();
    for (char& c : s)
        if (c == ',')
            c = '.';
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The form alone does not bound the size: a number of 400 digits matches the pattern but is
    // out of range for a double, and is refused here.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Splits date from time and leaves the date part to dataDigitada. Exactly one blank may separate
// the two, and the time must be complete: "05/03/2024 10:20" does not read.
std::optional<QDateTime> leData(const QString& texto)
{
    // The date as typed on the forms ("dd/mm/yyyy" or "dd/mm/yy"), then an optional " hh:mm:ss".
    static const QRegularExpression forma(QStringLiteral("^(\\S+)(?: ([0-9]{2}):([0-9]{2}):([0-9]{2}))?$"));
    const auto m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const auto d = propostas::dataDigitada(m.captured(1));
    if (!d)
        return std::nullopt;
    QTime h(0, 0);
    if (!m.captured(2).isEmpty()) {
        // The pattern checks only digits, so "25:00:00" gets this far and is refused by QTime.
        h = QTime(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        if (!h.isValid())
            return std::nullopt;
    }
    return QDateTime(*d, h);
}

// The two kinds of nothing must be kept apart: nullopt means the text is unreadable, while a null
// QVariant inside the optional is a valid NULL. Testing only the optional therefore does not tell
// whether there is a value.
std::optional<QVariant> leValor(const QString& texto, TipoValor tipo)
{
    switch (tipo) {
    // An empty text stays an empty string; only numbers and dates turn an empty value into NULL.
    case TipoValor::Texto:
        return QVariant(texto);
    case TipoValor::Numero: {
        if (texto.trimmed().isEmpty())
            return QVariant(QMetaType(QMetaType::Double));
        const auto n = leNumero(texto);
        if (!n)
            return std::nullopt;
        return QVariant(*n);
    }
    case TipoValor::Data: {
        if (texto.trimmed().isEmpty())
            return QVariant(QMetaType(QMetaType::QDateTime));
        const auto d = leData(texto);
        if (!d)
            return std::nullopt;
        // Gives a QDate for midnight and a QDateTime otherwise, so callers must be ready for both
        // types in a date column.
        if (d->time() == QTime(0, 0))
            return QVariant(d->date());
        return QVariant(*d);
    }
    }
    return std::nullopt;
}

// Joins without quoting or escaping, so a ";" or line break inside a value would shift the columns
// or break the row. Each value has to pass recusaValor first.
QString linhaTroca(const QStringList& valores)
{
    return valores.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

// Empty parts are kept, since they stand for NULL or empty values: "a;;b" gives three values and
// "a;" gives two. Even an empty line gives one empty value, so compare the count with
// TabelaTroca::valores().
QStringList valoresLinha(const QString& linha)
{
    return linha.split(QLatin1Char(';'));
}

QString arquivoControle(const QString& prefixo)
{
    return QStringLiteral("Controle_") + prefixo + QStringLiteral(".txt");
}

QString arquivoControleComplementos(const QString& prefixo)
{
    return QStringLiteral("Controle_Complementos_") + prefixo + QStringLiteral(".txt");
}

// Takes the bytes exactly as they are in the file, after encoding, because both the line count and
// the hash refer to them. A file with no rows counts 0 lines and still gets a hash.
EntradaControle entradaControle(const QString& arquivo, const QByteArray& bytes)
{
    EntradaControle e;
    e.arquivo = arquivo;
    // Counts line ends, not pieces between them, so a last line without CR LF is not counted.
    e.linhas = int(bytes.count("\r\n"));
    e.resumo = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return e;
}

// Writes the entries in the order given and checks nothing; leControle is the side that enforces
// the form.
QByteArray textoControle(const std::vector<EntradaControle>& entradas)
{
    QByteArray b;
    for (const EntradaControle& e : entradas)
        b += e.arquivo.toLatin1() + ';' + QByteArray::number(e.linhas) + ';' + e.resumo + "\r\n";
    return b;
}

// All or nothing: the first bad line empties the result and sets linhaRuim, so no partial list is
// ever returned. Empty input reads as a list without entries, with linhaRuim at 0.
LeituraControle leControle(const QByteArray& bytes, const QString& prefixo, bool complementos)
{
    // The tables' own control list is accepted as a name only among the complements, where it ties
    // them to one export; a plain list that names it is refused.
    const auto nomeValido = [&](const QString& nome) {
        return complementos ? (tabelaDoArquivo(nome, prefixo, complementosTroca()) || nome == arquivoControle(prefixo))
                            : tabelaDoArquivo(nome, prefixo) != nullptr;
    };
    LeituraControle r;
    std::set<QString> nomes;
    qsizetype inicio = 0;
    int numero = 0;
    while (inicio < bytes.size()) {
        ++numero;
        const qsizetype fim = bytes.indexOf("\r\n", inicio);
        // When no CR LF is left, the length -1 takes the rest of the bytes; such a line always
        // fails below, which exposes a list that was cut short.
        const QByteArray linha = bytes.mid(inicio, fim < 0 ? -1 : fim - inicio);
        const QList<QByteArray> campos = linha.split(';');
        // Refuses control characters, including a lone CR or LF, and bytes beyond ASCII. Where
        // char is signed those bytes are negative and fail the first comparison.
        const bool ascii = std::all_of(linha.begin(), linha.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
        bool ok = fim >= 0 && ascii && campos.size() == 3;
        EntradaControle e;
        if (ok) {
            e.arquivo = QString::fromLatin1(campos.at(0));
            e.linhas = campos.at(1).toInt(&ok);
            // Writing the number again accepts just the form textoControle produces: "7" passes,
            // "07" and "+7" do not.
            ok = ok && e.linhas >= 0 && QByteArray::number(e.linhas) == campos.at(1);
            e.resumo = campos.at(2);
            static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
            // The name is put in the set last, once everything else holds; insert reports false
            // for a name already seen, so a duplicate makes its line bad.
            ok = ok && hex.match(QString::fromLatin1(e.resumo)).hasMatch() && nomeValido(e.arquivo) &&
                 nomes.insert(e.arquivo).second;
        }
        if (!ok) {
            r.entradas.clear();
            r.linhaRuim = numero;
            return r;
        }
        r.entradas.push_back(std::move(e));
        inicio = fim + 2;
    }
    return r;
}

// Meant for the text textoValor returns. Only the first reason found is reported, in the order
// separator, line break, character set, so a value with several problems shows them one at a time.
ValorRecusado recusaValor(const QString& texto)
{
    if (texto.contains(QLatin1Char(';')))
        return ValorRecusado::Separador;
    if (texto.contains(QLatin1Char('\r')) || texto.contains(QLatin1Char('\n')))
        return ValorRecusado::QuebraLinha;
    if (!cabeEmCp1252(texto))
        return ValorRecusado::ForaDoCp1252;
    return ValorRecusado::Nenhum;
}

} // namespace vortiga::troca
