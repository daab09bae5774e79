// The screen of the horizontal-pump editor: its four data pages and their controls.
#include "manual/FamiliaH.h"

#include "proposals/Acionador.h"
#include "units/Unidades.h"

namespace vortiga::manual {

namespace {

// Every text field on the four pages starts here, including the display-only ones, since exibe()
// calls it too. The page column is 0 unless given. The label is a QString because captions carry
// accents, while the control name goes through QLatin1String and so has to stay plain ASCII.
Controle edit(const char* nome, const QString& rotulo, int coluna = 0, const QString& unidade = {},
              const char* nomeUnidade = nullptr)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = TipoControle::Edit;
    c.rotulo = rotulo;
    c.unidade = unidade;
    // Without a unit name the member keeps its default. The efficiency field, for example, shows
    // "%" and passes no name, whereas the flow field passes both "m3/h" and "lblQ1".
    if (nomeUnidade)
        c.nomeUnidade = QLatin1String(nomeUnidade);
    c.colunaPagina = coluna;
    return c;
}

// Builds on edit() with the column fixed at 1, then marks the field as permanently disabled, so it
// shows a value that the user cannot type over. One caption can cover several values: the first
// call carries the text and the next ones pass an empty label with mesmaLinha true.
Controle exibe(const char* nome, const QString& rotulo, bool mesmaLinha = false)
{
    Controle c = edit(nome, rotulo, 1);
    c.fixoDesabilitado = true;
    c.mesmaLinha = mesmaLinha;
    return c;
}

// The makes an electric motor block offers: those of the list that name no combustion engine
// (propostas::motorACombustao). The engines are the engine-driven editor's. A stored make outside
// the list still shows and saves: the combo box takes any text.
QStringList semMotorACombustao(QStringList marcas)
{
    // The list arrives by value, so removing entries here leaves the caller's list as it was. The
    // order of the makes that remain does not change.
    marcas.removeIf([](const QString& m) { return propostas::motorACombustao(m); });
    return marcas;
}

// Wraps the result of any other builder and changes only the same-line flag. It refers to the
// control listed just before it, so a wrapped control must stay right after its partner: the
// external rotor diameter, labelled "/", follows the internal one and the pair reads as "internal
// / external mm".
Controle ao(Controle c)
{
    c.mesmaLinha = true;
    return c;
}

// The length limit comes before the reaction flag, so a call that wants a reaction has to spell
// out the limit as well, as cbLuvFabr does with "20, true". Calls that omit both get a limit of 20
// and no reaction.
Controle combo(const char* nome, const QString& rotulo, const QStringList& itens, int coluna, int maxLen = 20,
               bool reacao = false)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = TipoControle::Combo;
    c.rotulo = rotulo;
    c.itens = itens;
    c.ordenado = true;
    c.maxLen = maxLen;
    c.colunaPagina = coluna;
    c.temReacao = reacao;
    return c;
}

// Unlike combo(), this leaves the sorting flag, the length limit and the reaction flag at the
// defaults of Controle.
Controle lista(const char* nome, const QString& rotulo, const QStringList& itens, int coluna)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = TipoControle::ComboLista;
    c.rotulo = rotulo;
    c.itens = itens;
    c.colunaPagina = coluna;
    return c;
}

// Boxes react unless told otherwise, the reverse of combo(). On this screen only cbxCamaraRefr
// turns the reaction off.
Controle caixa(const char* nome, const QString& rotulo, int coluna, bool reacao = true)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = TipoControle::Caixa;
    c.rotulo = rotulo;
    c.colunaPagina = coluna;
    c.temReacao = reacao;
    return c;
}

// The two trailing integers are easy to swap and the compiler will not notice: colunas is the
// number of columns the options are laid out in, coluna is the page column. "2, 1" for rgVedacao
// means two options side by side in page column 1. A group always reacts.
Controle grupo(const char* nome, const QString& titulo, const QStringList& itens, int colunas, int coluna)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = TipoControle::Grupo;
    c.rotulo = titulo;
    c.itens = itens;
    c.colunas = colunas;
    c.colunaPagina = coluna;
    c.temReacao = true;
    return c;
}

// Decodes as UTF-8 because some entries have accents, such as "LATÃO". Read as Latin-1, each
// accented letter would turn into two wrong characters.
QStringList itens(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << QString::fromUtf8(s);
    return r;
}

} // namespace

// Builds the whole screen afresh on each call and returns it by value. Controls are listed in an
// order that matters, both for the same-line fields and for the one access by index below.
Descritor descritorH()
{
    Descritor d;
    d.letra = QLatin1Char('H');
    d.nomeForma = QStringLiteral("TfPropSimplesH");
    d.nomePaginas = QStringLiteral("pcHorizontal");
    d.titulo = QStringLiteral("Proposta Manual - Bomba Horizontal");
    d.botaoFatorDesc = QStringLiteral("Button1");

    // The control list is left empty here and filled by the next statement. The last two strings
    // repeat the names of the first and last controls of the page, so renaming either control
    // means changing it here too.
    Pagina desempenho{QStringLiteral("tsPerformance"), QStringLiteral("Performance"), {},
                      QStringLiteral("cbLiquido_Bombear"), QStringLiteral("eObs1")};
    desempenho.controles = {
        combo("cbLiquido_Bombear", QStringLiteral("Líquido"), {}, 0, 0),
        edit("eVazao_Nominal", QStringLiteral("Vazão"), 0, QStringLiteral("m3/h"), "lblQ1"),
        edit("eAltura_Manometrica_Total", QStringLiteral("AMT"), 0, QStringLiteral("mca"), "lblH1"),
        edit("eNpsh_Requerido", QStringLiteral("NPSH Req"), 0, QStringLiteral("m"), "lblH2"),
        edit("eRendimento_Nominal", QStringLiteral("Rendimento"), 0, QStringLiteral("%")),
        edit("eRotor_Dia_Proj_Int_Hor", QStringLiteral("Diâm. Rotor Projeto"), 0),
        ao(edit("eRotor_Dia_Proj_Ext_Hor", QStringLiteral("/"), 0, QStringLiteral("mm"), "lblL1")),
        edit("eTemperatura_Operacao", QStringLiteral("Temperatura"), 0, QString::fromUtf8(kUnidadeTemperatura)),
        edit("ePeso_Especifico", QStringLiteral("Peso Específico"), 1, QStringLiteral("kg/dm3"), "lblPE1"),
        edit("eRotacao_Nominal", QStringLiteral("Velocidade"), 1, QStringLiteral("rpm")),
        edit("eViscosidade", QStringLiteral("Viscosidade"), 1, QStringLiteral("cSt")),
        edit("ePotencia_Absorvida_Nominal", QStringLiteral("Potência Absorvida"), 1, QStringLiteral("CV"), "lblP1"),
        edit("eMotor_Recomendado", QStringLiteral("Motor  Recomendado"), 1, QStringLiteral("CV"), "lblP2"),
        combo("cbFrequencia", QStringLiteral("Frequência"), itens({"50", "60"}), 1),
        edit("eObs1", QStringLiteral("Observação"), 0),
    };
    // combo() has no unit parameter, so the unit is set afterwards by position. Counting from 0,
    // index 13 is cbFrequencia; adding or removing a control before it moves the "Hz" to another
    // field unless this index changes as well.
    desempenho.controles[13].unidade = QStringLiteral("Hz");

    Pagina materiais{QStringLiteral("tsMateriais"), QStringLiteral("Materiais"), {}, QStringLiteral("cbComb_Matls"),
                     QStringLiteral("eMatl_Anel_Desgaste_Rotor_Hor")};
    // Only the material combination reacts; the six part fields are plain text. Its item list is
    // empty at this point.
    materiais.controles = {
        combo("cbComb_Matls", QStringLiteral("Variação"), {}, 0, 0, true),
        edit("eMatl_Corpo_Hor", QStringLiteral("Corpo Espiral")),
        edit("eMatl_Rotor_Hor", QStringLiteral("Rotor")),
        edit("eMatl_Eixo_Hor", QStringLiteral("Eixo da Bomba")),
        edit("eMatl_Luva_Protetora_Eixo_Hor", QStringLiteral("Luva Protetora Eixo")),
        edit("eMatl_Anel_Desgaste_Corpo_Hor", QStringLiteral("Anel Desgaste Corpo")),
        edit("eMatl_Anel_Desgaste_Rotor_Hor", QStringLiteral("Anel Desgaste Rotor")),
    };

    const QStringList posicoes{QStringLiteral("HORIZONTAL"), QStringLiteral("VERTICAL")};
    // One caption serves three fields on a line, norm, class and position, which is why the class
    // and position controls have empty labels. Suction and discharge share it.
    const QString nozzle = QStringLiteral("Norma / Classe / Posição");
    // Here the two names are not the ends of the list: they skip the flanged/threaded group at the
    // top and the disabled display fields at the bottom, leaving the first and last of the nozzle
    // fields.
    Pagina construtivos{QStringLiteral("tsConstrutivos"), QStringLiteral("Construtivos"), {},
                        QStringLiteral("eFlange_Succao_Diam_Hor"), QStringLiteral("cbFlange_Descarga_Posicao_Hor")};
    construtivos.controles = {
        grupo("rgRoscada_Flangeada", {}, itens({"Flangeada", "Roscada"}), 2, 0),
        edit("eFlange_Succao_Diam_Hor", QStringLiteral("Sucção")),
        edit("eFlange_Succao_Norma_Hor", nozzle),
        ao(edit("eFlange_Succao_Classe_Hor", {})),
        ao(lista("cbFlange_Succao_Posicao_Hor", {}, posicoes, 0)),
        edit("eFlange_Descarga_Diam_Hor", QStringLiteral("Recalque")),
        edit("eFlange_Descarga_Norma_Hor", nozzle),
        ao(edit("eFlange_Descarga_Classe_Hor", {})),
        ao(lista("cbFlange_Descarga_Posicao_Hor", {}, posicoes, 0)),
        exibe("eCarcaca_Tipo", QStringLiteral("Carcaça Bipartida / Montagem")),
        exibe("eCarcaca_Montagem", {}, true),
        exibe("eRotor_Tipo_Con", QStringLiteral("Rotor Tipo / Entrada / Montagem")),
        exibe("eRotor_Entrada", {}, true),
        exibe("eRotor_Montagem", {}, true),
        exibe("eMancais_Tipo", QStringLiteral("Mancais Tipo / Lubrificação")),
        exibe("eMancais_Lubrificacao", {}, true),
        exibe("eNum_Estagios_Con", QStringLiteral("Número de Estágios")),
        exibe("eSentido_Rotacao", QStringLiteral("Sentido de Rotação")),
    };

    Pagina escopo{QStringLiteral("tsEscopo"), QStringLiteral("Escopo de Fornecimento"), {}, QString(), QString()};
    Controle bomba = caixa("cbxBomba", QStringLiteral("Bomba"), 0);
    // The pump box stays on the page but cannot be switched by the user. The flag has to be set
    // before the list below is built, because the list takes a copy.
    bomba.fixoDesabilitado = true;
    // The speeds are in text order, not numeric order, so "900" comes after "3600". The length
    // limit is passed as 0 instead of the usual 20.
    Controle rotacao = combo("cbMotRotac", QStringLiteral("Rotação"), itens({"1200", "1800", "3600", "900"}), 0, 0);
    Controle tipoBase = lista("cbBasTipo", QStringLiteral("Tipo"), itens({"DOBRADA", "ESTRUTURAL", "LEVE"}), 0);
    Controle modeloLuva = combo("cbLuvMod", QStringLiteral("Modelo"), {}, 1);
    // Each box is followed by the fields that detail it: eight after cbxMotor, one after cbxBase,
    // four after cbxLuva. The gasket material and the two seal fields likewise follow rgVedacao.
    // Page column 0 runs down to the base type and column 1 starts at cbxLuva.
    escopo.controles = {
        bomba,
        caixa("cbxCamaraRefr", QStringLiteral("Com Câmara de Refrig"), 0, false),
        combo("cbPlanoRefr", QStringLiteral("Plano Refrig"), itens({"A", "B", "C", "D", "E", "F", "G", "J", "L"}), 0),
        caixa("cbxMotor", QStringLiteral("Motor"), 0),
        combo("cbMotMarca", QStringLiteral("Marca"),
              semMotorACombustao(
                  itens({"DIESEL/MWM", "DIESEL/SCANIA", "WEG/ALT.REND.PLUS", "WEG/PROV.EXPL.", "WEG/STANDARD"})),
              0),
        combo("cbMotCarcaca", QStringLiteral("Carcaça"),
              itens({"100L", "112M", "132M", "132S", "160L", "160M", "180L", "180M", "200L", "200M", "225S/M", "250S/M",
                     "280S/M", "315S/M", "355M/L", "63", "71", "80", "90L", "90S"}),
              0),
        combo("cbMotForma", QStringLiteral("Form.const"), itens({"B34D", "B34E", "B3D", "B3E", "V1"}), 0),
        combo("cbMotProt", QStringLiteral("Proteção"), itens({"IP55", "IP68", "IPW55"}), 0),
        combo("cbMotIso", QStringLiteral("Isolação"), itens({"B", "F", "H"}), 0),
        combo("cbMotTensao", QStringLiteral("Tensão"),
              itens({"2100V", "220/380/440V", "220/380V", "220/440V", "220/760V", "380/660V", "4000V", "440/760V", "440V",
                     "480V"}),
              0),
        rotacao,
        combo("cbMotPint", QStringLiteral("Plano Pintura"),
              itens({"WEG 201", "WEG 202", "WEG 203", "WEG 204", "WEG 205", "WEG 206"}), 0),
        caixa("cbxBase", QStringLiteral("Base"), 0),
        tipoBase,
        caixa("cbxLuva", QStringLiteral("Luva"), 1),
        combo("cbLuvTipo", QStringLiteral("Tipo"), itens({"COM ESPAÇADOR", "EIXO CARDAN", "SEM ESPAÇADOR"}), 1),
        combo("cbLuvFabr", QStringLiteral("Fabricante"),
              itens({"ANTARES", "FALK", "FLENDER", "FLEXIBOX", "NOR-MEX", "REXNORD", "STROMAG", "TETEFLEX", "VULKAN"}), 1,
              20, true),
        modeloLuva,
        combo("cbLuvMatProt", QStringLiteral("Material Protetor"), itens({"AÇO CARBONO", "LATÃO"}), 1, 20, true),
        caixa("cbxConjugacao", QStringLiteral("Conjugação"), 1),
        caixa("cbxManometro", QStringLiteral("Manômetro"), 1),
        caixa("cbxManovacuometro", QStringLiteral("Manovacuômetro"), 1),
        grupo("rgVedacao", QStringLiteral("Vedação do Eixo"), itens({"Gaxeta", "Selo Mecânico"}), 2, 1),
        combo("cbGaxMat", QStringLiteral("Material da Gaxeta"),
              itens({"AMIANTO GRAFITADO", "FIBRAS DE ALGODÃO", "ROTHATERM", "TEFLON"}), 1),
        combo("cbSelFabr", QStringLiteral("Fabricante"), itens({"BURGMANN", "FLOWSERVE", "JOHN CRANE"}), 1),
        combo("cbSelPlanoSel", QStringLiteral("Plano selagem"),
              itens({"01", "02", "11", "12", "13", "21", "22", "23", "31", "32", "41", "51", "52", "53", "54", "61", "62"}),
              1),
        caixa("cbxPintura", QStringLiteral("Pintura Especial"), 1),
        caixa("cbxDesenhos", QStringLiteral("Desenhos"), 1),
        caixa("cbxTestes", QStringLiteral("Testes"), 1),
    };

    // The pages are copied into the descriptor here, so a change made to one of the local pages
    // after this line would not reach the result.
    d.paginas = {desempenho, materiais, construtivos, escopo};
    return d;
}

} // namespace vortiga::manual
