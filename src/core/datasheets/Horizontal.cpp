/*
 * Backs the datasheet of a horizontal pump line: option lists, catalogue lookups, loading,
 * checking, saving and deleting. Valores carries the whole sheet as it is shown, with numbers held
 * as text and choices matched against the option lists. carrega fills it from the stored line,
 * then the catalogue row of the model and size, then the family row, and later sources overwrite
 * earlier ones. Saving goes the other way: verifica checks the sheet, gravacao turns it into
 * column and value pairs for the line row and the family row, and grava hands both to the shared
 * save together with the values loaded earlier. The numeros and textos lists tie fields to
 * captions and limits and serve both the checks and the column labels.
 */
#include "datasheets/Horizontal.h"

#include "datasheets/Listas.h"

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
    // Each entry gives the caption, the code, and further spellings that stand for the same
    // choice. The list is a function-local static: it is built on the first call and lives until
    // the program ends, so the returned reference can be kept.
    static const ListaCodigos l{{QStringLiteral("Axialmente"), QStringLiteral("BIPARTIDA AXIALMENTE"), {QStringLiteral("AXIALMENTE")}},
                                {QStringLiteral("Radialmente"), QStringLiteral("BIPARTIDA RADIALMENTE"), {QStringLiteral("RADIALMENTE")}}};
    return l;
}

// Same layout as carcacaTipo. An entry with empty braces has no spelling besides its code, while
// the centre line one also lists the longer form with "DE".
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
    // The longer forms ending in "SUCÇÃO" are listed beside the one-word codes, so either wording
    // stands for the same entry.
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

// The codes are plurals and the singular forms are listed as alternatives.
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

// Here the code is a plain S or N while the captions are words. The words themselves are also
// listed as spellings, in both the yes/no and the with/without form.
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

// The position in this array is the index into conexoes, both in Construtivos and in Valores.
// Reordering the names moves each flag to another connection, so anything that indexes conexoes
// has to change with it.
const std::array<const char*, kConexoes> kColunasConexao{"CONEXAO_AUX_RESPIRO",     "CONEXAO_AUX_DRENO",
                                                         "CONEXAO_AUX_GOTEJAMENTO", "CONEXAO_AUX_REFRIG",
                                                         "CONEXAO_AUX_MANOMETRO",   "CONEXAO_AUX_SELAGEM"};

// Empties the sheet but keeps it on the same proposal line: numero, versao and linha survive, and
// everything else, lida included, goes back to the defaults of Valores.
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


Construtivos leConstrutivos(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    // A model and size with no catalogue row still give a usable result: existe keeps its default,
    // gd2 is zero shown with three decimals, and the rest is as Construtivos starts out. Callers
    // tell the two cases apart by existe.
    Construtivos c;
    c.gd2 = numero::mostra(0.0, 3);
    const auto r = construtivosDe(db, modelo, tamanho);
    if (!r)
        return c;
    c.existe = true;
    // An empty GD2 in a row that was found must not wipe the zero set above, so it is copied only
    // when it has text.
    const QString gd2 = comCasas(*r, "GD2", 3);
    if (!gd2.isEmpty())
        c.gd2 = gd2;
    // A flange is filled by position: diameter, standard, pressure class, position. The diameter
    // alone passes through numeroEmTexto, because it is a number kept in text form; the other
    // three are taken as stored.
    c.succao = {numeroEmTexto(guardado(*r, "FLANGE_SUCCAO_DN1")), guardado(*r, "FLANGE_SUCCAO_NORMA_CON"), guardado(*r, "FLANGE_SUCCAO_CLASSE_CON"),
                guardado(*r, "FLANGE_SUCCAO_POSICAO_CON")};
    c.descarga = {numeroEmTexto(guardado(*r, "FLANGE_DESCARGA_DN2")), guardado(*r, "FLANGE_DESCARGA_NORMA_CON"),
                  guardado(*r, "FLANGE_DESCARGA_CLASSE_CON"), guardado(*r, "FLANGE_DESCARGA_POSICAO_CON")};
    c.numEstagios = mostra(*r, "NUM_ESTAGIOS_CON");
    c.carcacaTipo = guardado(*r, "CARCACA_TIPO");
    c.carcacaMontagem = guardado(*r, "CARCACA_MONTAGEM");
    c.rotorTipo = guardado(*r, "ROTOR_TIPO_CON");
    c.rotorEntrada = guardado(*r, "ROTOR_ENTRADA");
    c.rotorMontagem = guardado(*r, "ROTOR_MONTAGEM");
    c.rotorFluxo = guardado(*r, "ROTOR_FLUXO_CON");
    c.mancaisTipo = guardado(*r, "MANCAIS_TIPO");
    c.mancaisLubrificacao = guardado(*r, "MANCAIS_LUBRIFICACAO");
    c.copo = guardado(*r, "COPO_DE_RESSUPRIMENTO");
    c.diamMaxInt = guardado(*r, "DIAM_ROTOR_INTERNO_MAX");
    c.diamMaxExt = guardado(*r, "DIAM_ROTOR_EXTERNO_MAX");
    c.diamMinInt = guardado(*r, "DIAM_ROTOR_INTERNO_MIN");
    c.diamMinExt = guardado(*r, "DIAM_ROTOR_EXTERNO_MIN");
    // Keeps the raw codes in the order of kColunasConexao. They become flags only in
    // aplicaConstrutivos, which compares them with S.
    for (int i = 0; i < kConexoes; ++i)
        c.conexoes[static_cast<size_t>(i)] = guardado(*r, kColunasConexao[static_cast<size_t>(i)]);
    c.sentido = guardado(*r, "SENTIDO_ROTACAO");
    return c;
}

// Copies catalogue data over the sheet in two ways. The plain texts and the flanges are
// overwritten without condition, even by empty values, so anything the line itself stores for them
// must be applied after this call. The choices go through escolheSeCasa with the option list of
// their field.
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
    // The loop only switches flags on. A code other than S leaves the flag as it was, so the
    // outcome also depends on what v held before; carrega calls this with a newly made Valores.
    for (size_t i = 0; i < c.conexoes.size(); ++i)
        if (chaveCodigo(c.conexoes[i]) == QLatin1String("S"))
            v.conexoes[i] = true;
    escolheSeCasa(v.sentido, sentidoRotacao(), c.sentido);
}

QStringList modelos(const QSqlDatabase& db)
{
    // The family is what limits this list to horizontal models. The size and combination queries
    // below are given the model alone.
    return modelosDaFamilia(db, Familia::Horizontal);
}

QStringList tamanhos(const QSqlDatabase& db, const QString& modelo)
{
    return tamanhosDoModelo(db, modelo);
}

QStringList combinacoes(const QSqlDatabase& db, const QString& modelo)
{
    return combinacoesDoModelo(db, modelo);
}

QStringList liquidos(const QSqlDatabase& db)
{
    return liquidosDaFolha(db, OrdemLiquidos::PorNome);
}

// Pairs each part name of the catalogue with the member that receives it. The gland material,
// sobreposta, has no pair here, so this lookup does not supply it; carrega reads it from the
// family row.
Materiais materiais(const QSqlDatabase& db, const QString& modelo, const QString& combinacao)
{
    return materiaisDe<Materiais>(db, modelo, combinacao,
                                  {{"CORPO", &Materiais::corpo},
                                   {"ROTOR", &Materiais::rotor},
                                   {"EIXO", &Materiais::eixo},
                                   {"ANEL DESG. CORPO", &Materiais::anelCorpo},
                                   {"ANEL DESG. ROTOR", &Materiais::anelRotor},
                                   {"LUVA", &Materiais::luva}});
}

// Discharge minus suction, for display. With suction 3 and discharge 10 the difference is 7; with
// the two swapped it is -7, since the sign is kept. If either text does not read as a number the
// result is empty rather than a misleading zero.
QString pressaoDiferencial(const QString& succao, const QString& descarga)
{
    const auto s = numeroDigitado(succao);
    const auto d = numeroDigitado(descarga);
    if (!s || !d)
        return {};
    const double dif = *d - *s;
    // A difference smaller than 1e-12 either way is floating-point residue, and is shown as a
    // plain zero.
    return numeroMostrado(std::abs(dif) < 1e-12 ? 0.0 : dif);
}

// ---------------------------------------------------------------------------------------------
// Load

Valores carrega(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave)
{
    // Reads the line and, where there is one, its family row. The lida value is kept in v because
    // grava later passes it on from the loaded values, so it has to travel with the sheet.
    const LinhaLida lida = leLinha(db, autor, chave, Familia::Horizontal);
    Valores v;
    v.lida = lida.lida;
    v.numero = chave.numero;
    v.versao = chave.versao;
    v.linha = QString::number(chave.linha);
    // A new line has no stored columns to read. It returns with its key and lida set and
    // everything else at the defaults, without touching the catalogue.
    if (lida.estado == EstadoLinha::Nova)
        return v;
    const QSqlRecord& l = lida.linha;
    v.tag = guardado(l, "TAG");
    v.combinacao = guardado(l, "COMB_MATLS");
    v.qtdBombas = mostra(l, "QTD_BOMBAS");
    // An absent reference line is shown as "0", not as an empty field.
    const QString ref = mostra(l, "LINHA_REF_ALTERN");
    v.linhaRefAltern = ref.isEmpty() ? QStringLiteral("0") : ref;
    v.liquido = guardado(l, "LIQUIDO_BOMBEAR");
    v.temperatura = mostra(l, "TEMPERATURA_OPERACAO");
    v.pesoEspecifico = mostra(l, "PESO_ESPECIFICO");
    v.viscosidade = mostra(l, "VISCOSIDADE");
    v.viscosidadeUnidade = guardado(l, "VISCOSIDADE_UNIDADE");
    v.vazao = mostra(l, "VAZAO_NOMINAL");
    v.altura = mostra(l, "ALTURA_MANOMETRICA_TOTAL");
    v.pressaoSuccao = mostra(l, "PRESSAO_SUCCAO");
    v.pressaoDescarga = mostra(l, "PRESSAO_DESCARGA");
    v.npshDisponivel = mostra(l, "NPSH_DISPONIVEL");
    v.npshRequerido = comCasas(l, "NPSH_REQUERIDO", 2);
    v.rotacao = mostra(l, "ROTACAO_NOMINAL");
    v.rendimento = mostra(l, "RENDIMENTO_NOMINAL");
    // An empty type counts as B, the basic line. A value other than A or B matches neither branch
    // and leaves basica at its default.
    const QString tipo = guardado(l, "TIPO_LINHA_PROPOSTA");
    if (tipo.isEmpty() || tipo == QLatin1String("B"))
        v.basica = true;
    else if (tipo == QLatin1String("A"))
        v.basica = false;
    v.potenciaAbsorvida = comCasas(l, "POTENCIA_ABSORVIDA_NOMINAL", 2);
    v.motorRecomendado = comCasas(l, "MOTOR_RECOMENDADO", 2);
    v.amtShutoff = comCasas(l, "AMT_SHUTOFF", 2);
    v.vazaoMinima = comCasas(l, "VAZAO_MINIMA_CONTINUA", 2);
    v.frequencia = guardado(l, "FREQUENCIA");
    v.servico = guardado(l, "SERVICO");
    v.modelo = guardado(l, "MODELO");
    v.tamanho = guardado(l, "TAMANHO");
    // The place of this call matters. It needs modelo and tamanho, read just above, and it must
    // come before the sense of rotation and the family row below, whose values replace the
    // catalogue's.
    aplicaConstrutivos(v, leConstrutivos(db, v.modelo, v.tamanho));

    // The line's own sense of rotation; the catalogue's only when it has none.
    const QString sentido = l.value(QStringLiteral("SENTIDO_ROTACAO")).toString();
    // A column holding only blanks counts as having no sense of rotation. The trimming serves this
    // test alone; the text is handed on as read.
    if (!sentido.trimmed().isEmpty())
        v.sentido = Escolha::de(sentidoRotacao(), sentido);

    // Without a family row the flanges stay as the catalogue gave them, and the projected
    // diameters, materials, cooling marks and water consumption keep their defaults. With one,
    // both flanges are replaced whole, so an empty stored norm or class also replaces the
    // catalogue's.
    if (lida.familia) {
        const QSqlRecord& h = *lida.familia;
        v.succao = {numeroEmTexto(guardado(h, "FLANGE_SUCCAO_DIAM_HOR")), guardado(h, "FLANGE_SUCCAO_NORMA_HOR"),
                    guardado(h, "FLANGE_SUCCAO_CLASSE_HOR"), guardado(h, "FLANGE_SUCCAO_POSICAO_HOR")};
        v.descarga = {numeroEmTexto(guardado(h, "FLANGE_DESCARGA_DIAM_HOR")), guardado(h, "FLANGE_DESCARGA_NORMA_HOR"),
                      guardado(h, "FLANGE_DESCARGA_CLASSE_HOR"), guardado(h, "FLANGE_DESCARGA_POSICAO_HOR")};
        v.diamProjInt = mostra(h, "ROTOR_DIA_PROJ_INT_HOR");
        v.diamProjExt = mostra(h, "ROTOR_DIA_PROJ_EXT_HOR");
        // Filled by position, with both wear rings ahead of the shaft. The sequence has to follow
        // the order of the members in Materiais, or materials land on the wrong parts without a
        // compile error, as they are all texts.
        v.materiais = {guardado(h, "MATL_CORPO_HOR"),
                       guardado(h, "MATL_ROTOR_HOR"),
                       guardado(h, "MATL_ANEL_DESGASTE_CORPO_HOR"),
                       guardado(h, "MATL_ANEL_DESGASTE_ROTOR_HOR"),
                       guardado(h, "MATL_EIXO_HOR"),
                       guardado(h, "MATL_LUVA_PROTETORA_EIXO_HOR"),
                       guardado(h, "MATL_SOBREPOSTA_HOR")};
        // Reads back what sn writes. S marks the box; N, an empty column or another code leaves it
        // clear.
        auto marcado = [&h](const char* c) { return chaveCodigo(guardado(h, c)) == QLatin1String("S"); };
        v.resfCxGax = marcado("RESF_CX_GAX_HOR");
        v.resfApGax = marcado("RESF_AP_GAX");
        v.resfSuporte = marcado("RESF_SUPORTE_HOR");
        v.resfPedestal = marcado("RESF_PEDESTAL_HOR");
        v.consumoAgua = mostra(h, "RESFRIAMENTO_CONSUMO_AGUA_HOR");
    }
    // Comes last because numeros hands out pointers to the fields of v, and those must already
    // hold their loaded text.
    arredondaCarregados(numeros(v));
    return v;
}

// ---------------------------------------------------------------------------------------------
// Checks

std::vector<CampoNumero> numeros(const Valores& v)
{
    // The entries built below hold pointers into v, not copies. The list is valid only while that
    // Valores lives and stays in place, and reading an entry gives the field's current text.
    const numero::Campo inteiro = numero::Campo::inteiro();
    // The efficiency is a percentage, so it gets an explicit range from 0 to 100 instead of one
    // taken from its hint text by campoDaDica.
    const numero::Campo porcento = numero::Campo::decimal(2).entre(0, 100);
    // Most entries take their limits from the "Number (p,s)" hint: p digits in all, s of them
    // decimals, so "Number (5,3)" leaves two digits before the decimal point. The frequency and
    // the flange diameters appear here and also in textos, because they are numbers kept as text
    // and have a width to respect as well.
    return {
        campoDaDica(&v.qtdBombas, "eQtd_Bombas", "Qtde", "Number (2,0)"),
        {&v.linhaRefAltern, "eLinha_Ref_Altern", "Linha de Referência:", inteiro},
        campoDaDica(&v.temperatura, "eTemperatura_Operacao", "Temperatura de operação", "Number (3,0)"),
        campoDaDica(&v.pesoEspecifico, "ePeso_Especifico", "Peso específico", "Number (5,3)"),
        campoDaDica(&v.viscosidade, "eViscosidade", "Viscosidade", "Number (7,2)", Especie::Viscosidade),
        campoDaDica(&v.vazao, "eVazao_Nominal", "Vazão nominal", "Number (6,1)"),
        campoDaDica(&v.altura, "eAltura_Manometrica_Total", "Altura manométrica total", "Number (5,1)"),
        campoDaDica(&v.pressaoSuccao, "ePressao_Succao", "Pressão de sucção", "Number (5,2)", Especie::Pressao),
        campoDaDica(&v.pressaoDescarga, "ePressao_Descarga", "Pressão de descarga", "Number (5,2)", Especie::Pressao),
        comCasasImpressas(campoDaDica(&v.npshRequerido, "eNpsh_Requerido", "NPSH requerido", "Number (4,2)"), 2),
        campoDaDica(&v.npshDisponivel, "eNpsh_Disponivel", "NPSH disponível", "Number (5,2)"),
        campoDaDica(&v.rotacao, "eRotacao_Nominal", "Rotação nominal", "Number (4,0)"),
        {&v.rendimento, "eRendimento_Nominal", "Rendimento nominal", porcento, "Number (4,2)", false, 2},
        comCasasImpressas(campoDaDica(&v.potenciaAbsorvida, "ePotencia_Absorvida_Nominal", "Potência absorvida nominal", "Number (7,2)"), 2),
        campoDaDica(&v.motorRecomendado, "eMotor_Recomendado", "Motor recomendado", "Number (7,2)"),
        comCasasImpressas(campoDaDica(&v.amtShutoff, "eAmt_Shutoff", "AMT Shut-Off", "Number (6,2)"), 1),
        comCasasImpressas(campoDaDica(&v.vazaoMinima, "eVazao_Minima_Continua", "Vazão mínima contínua", "Number (6,1)"), 1),
        {&v.frequencia, "Edit1", "Frequência", numero::Campo::inteiro().entre(0, 99), "Number (2,0)"},
        campoDaDica(&v.diamProjInt, "eRotor_Dia_Proj_Int_Hor", "Proj:", "Number (4,1)"),
        campoDaDica(&v.diamProjExt, "eRotor_Dia_Proj_Ext_Hor", "Proj:", "Number (4,1)"),
        campoDaDica(&v.consumoAgua, "eResfriamento_Consumo_Agua_Hor", "Consumo total de água", "Number (3,0)"),
        {&v.succao.diametro, "eFlange_Succao_Diam_Hor", "Diam.(mm) (Sucção)", numero::Campo::decimal(), nullptr, true},
        {&v.descarga.diametro, "eFlange_Descarga_Diam_Hor", "Diam.(mm) (Descarga)", numero::Campo::decimal(), nullptr, true},
    };
}

namespace {

// The text fields with their captions and the widths of their columns.
std::vector<CampoTexto> textos(const Valores& v)
{
    // A reference and not a copy: the entries below keep the addresses of its members, which would
    // dangle once the function returned if m were a local object.
    const Materiais& m = v.materiais;
    return {
        {&v.tag, "eTag", "# Tag", 30},
        {&v.servico, "eServico", "Serviço", 60},
        {&v.liquido, "cbLiquido_Bombear", "Líquido a bombear", 60},
        {&v.viscosidadeUnidade, "eViscosidade_Unidade", "Viscosidade", 3},
        {&v.frequencia, "Edit1", "Frequência", 2},
        {&v.combinacao, "cbComb_Matls", "Combinação", 10},
        {&v.succao.diametro, "eFlange_Succao_Diam_Hor", "Diam.(mm) (Sucção)", 10},
        {&v.succao.norma, "eFlange_Succao_Norma_Hor", "Norma", 20},
        {&v.succao.classe, "eFlange_Succao_Classe_Hor", "Classe pressão", 20},
        {&v.succao.posicao, "eFlange_Succao_Posicao_Hor", "Posição", 20},
        {&v.descarga.diametro, "eFlange_Descarga_Diam_Hor", "Diam.(mm) (Descarga)", 10},
        {&v.descarga.norma, "eFlange_Descarga_Norma_Hor", "Norma", 20},
        {&v.descarga.classe, "eFlange_Descarga_Classe_Hor", "Classe pressão", 20},
        {&v.descarga.posicao, "eFlange_Descarga_Posicao_Hor", "Posição", 20},
        {&m.corpo, "eMatl_Corpo_Hor", "Corpo", 30},
        {&m.rotor, "eMatl_Rotor_Hor", "Rotor", 30},
        {&m.anelCorpo, "eMatl_Anel_Desgaste_Corpo_Hor", "Anel de desgaste do corpo", 30},
        {&m.anelRotor, "eMatl_Anel_Desgaste_Rotor_Hor", "Anel de desgaste do rotor", 30},
        {&m.eixo, "eMatl_Eixo_Hor", "Eixo", 30},
        {&m.luva, "eMatl_Luva_Protetora_Eixo_Hor", "Luva protetora do eixo", 30},
        {&m.sobreposta, "eMatl_Sobreposta_Hor", "Sobreposta", 30},
    };
}

} // namespace

// Collects the findings on a sheet in one Verificacao; grava then calls exige on it. carregados
// may be null when there is nothing to compare with.
Verificacao verifica(const Valores& v, const Valores* carregados)
{
    Verificacao ver;
    // The key, model, size and quantity go in first, then the four mandatory fields, each with the
    // name of its input and its own message. The item number is passed on as parsed, so text that
    // is no number is still visible here, while gravacao would turn it into 0.
    ver.preambulo({v.numero, v.versao, numeroDoItem(v.linha), v.modelo, v.tamanho, v.qtdBombas})
        .obrigatorio(v.vazao, QStringLiteral("eVazao_Nominal"), Mensagem("Vazão Nominal obrigatória."))
        .obrigatorio(v.altura, QStringLiteral("eAltura_Manometrica_Total"), Mensagem("Altura Manométrica Total obrigatória."))
        .obrigatorio(v.npshDisponivel, QStringLiteral("eNpsh_Disponivel"), Mensagem("NPSH Disponível obrigatório."))
        .obrigatorio(v.combinacao, QStringLiteral("cbComb_Matls"), Mensagem("Combinação de Materiais obrigatória."));
    // The loaded numbers go in beside the current ones, in the same order since the same function
    // builds both lists. Without loaded values an empty list takes their place.
    ver.numeros(numeros(v), carregados ? numeros(*carregados) : std::vector<CampoNumero>{});

    // Texts within the widths of their columns (the same on both databases): a value stored by
    // another writer is shown whole and saved back whole, whatever the field lets one type.
    ver.larguras(textos(v));
    return ver;
}

// ---------------------------------------------------------------------------------------------
// Save and delete

namespace {

// Gives cleared boxes an explicit N, so a mark that was removed overwrites a stored S.
QString sn(bool marcado)
{
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

// Builds the rows to be written from a sheet, without touching the database. Stages, GD2, the
// rotor's maximum and minimum diameters, the casing, rotor and bearing choices and the connections
// are not among the columns: they belong to the catalogue and carrega reads them from there again
// on each load.
Gravacao gravacao(const Valores& v, const Unidades& u)
{
    Gravacao g;
    // The key is trimmed and does not depend on u, which lets grava build it before the units are
    // known. An item text that is no number becomes 0.
    g.chave = ChaveLinha{v.numero.trimmed(), v.versao.trimmed(), numeroDoItem(v.linha).value_or(0), letra(Familia::Horizontal)};
    g.familia = Familia::Horizontal;
    // The frequency is written as text. When it reads as a whole number the number's own form is
    // stored; otherwise the trimmed text is kept as typed.
    const QVariant lida = inteiroOuZero(v.frequencia);
    const QString frequencia = lida.isNull() ? v.frequencia.trimmed() : lida.toString();
    const QString sentido = v.sentido.grava(sentidoRotacao());
    // Texts and numbers go through texto and numero, which prepare the value for its column. Two
    // columns do not mirror a field of their own: DATA_LINHA takes the current day whenever the
    // row is built, and ROTACAO_CURVA repeats the nominal speed.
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
        {QStringLiteral("MODELO"), texto(v.modelo)},
        {QStringLiteral("TAMANHO"), texto(v.tamanho)},
        {QStringLiteral("TIPO_LINHA_PROPOSTA"), v.basica ? QStringLiteral("B") : QStringLiteral("A")},
        {QStringLiteral("LINHA_REF_ALTERN"), inteiroOuZero(v.linhaRefAltern)},
        // No sense chosen keeps the stored one.
        {QStringLiteral("SENTIDO_ROTACAO"), sentido.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(sentido)},
    };
    // Adds the columns that depend on the unit factors, worked out from flow and head. This is the
    // one place in the function where u matters.
    acrescentaFatores(g.linha, v.vazao, v.altura, u);
    const Materiais& m = v.materiais;
    // The columns specific to horizontal pumps, in the counterpart of the row carrega reads as
    // lida.familia. A column added here needs its reading there, or the value is lost from the
    // sheet on the next load.
    g.familiaRow = {
        {QStringLiteral("MATL_CORPO_HOR"), texto(m.corpo)},
        {QStringLiteral("MATL_ROTOR_HOR"), texto(m.rotor)},
        {QStringLiteral("MATL_ANEL_DESGASTE_CORPO_HOR"), texto(m.anelCorpo)},
        {QStringLiteral("MATL_ANEL_DESGASTE_ROTOR_HOR"), texto(m.anelRotor)},
        {QStringLiteral("MATL_EIXO_HOR"), texto(m.eixo)},
        {QStringLiteral("MATL_LUVA_PROTETORA_EIXO_HOR"), texto(m.luva)},
        {QStringLiteral("MATL_SOBREPOSTA_HOR"), texto(m.sobreposta)},
        {QStringLiteral("FLANGE_SUCCAO_DIAM_HOR"), texto(textoDoNumero(v.succao.diametro))},
        {QStringLiteral("FLANGE_SUCCAO_NORMA_HOR"), texto(v.succao.norma)},
        {QStringLiteral("FLANGE_SUCCAO_CLASSE_HOR"), texto(v.succao.classe)},
        {QStringLiteral("FLANGE_SUCCAO_POSICAO_HOR"), texto(v.succao.posicao)},
        {QStringLiteral("FLANGE_DESCARGA_DIAM_HOR"), texto(textoDoNumero(v.descarga.diametro))},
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

// Checks, finds the units, builds the rows and saves, in that order. v is the sheet as it stands
// now and carregados the one that was loaded; the result is the reading returned by the shared
// save.
LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v, const Valores& carregados)
{
    verifica(v, &carregados).exige();
    // Built with default units only to obtain the normalised key, which is needed to read the
    // proposal header. The rows themselves are built again below, once the header has told which
    // unit standard applies.
    const Gravacao g0 = gravacao(v, Unidades{});
    // The flow and head in base units by the factors of the proposal's own unit standard.
    const Cabecalho cab = leCabecalho(db, autor, g0.chave.numero, g0.chave.versao);
    const Unidades u = unidadesDoPadrao(db, cab.padraoUnitario);
    Gravacao g = gravacao(v, u);
    // The loaded sheet is turned into rows by the same function and with the same u, so a column
    // differs between the two sides because the sheet changed and not because the factors did. The
    // lambda captures by reference and must run before this function returns.
    g.comCarregada([&] { return gravacao(carregados, u); });
    // Finds the caption for a column name from the same numeros, textos and gravacao used above,
    // so captions need no separate table. It also captures by reference and relies on v and u
    // still being alive.
    g.rotulo = [&](const QString& coluna) {
        return rotuloDaColuna<Valores>(
            coluna, v, [](const Valores& x) { return rotulados(numeros(x), textos(x)); },
            [&](const Valores& x) { return gravacao(x, u); });
    };
    // The qualifier selects the shared grava of the outer namespace; the plain name would find
    // this function's own first. The lida passed on is the one from the loaded sheet, not from v,
    // which limpa may have reset.
    return folhas::grava(db, autor, g, carregados.lida);
}

// Deletes through the shared routine with the family fixed to horizontal. The caller supplies the
// lida obtained when the line was loaded.
void exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LeituraDaLinha& lida)
{
    excluiLinha(db, autor, chave, Familia::Horizontal, lida);
}

} // namespace vortiga::folhas::horizontal
