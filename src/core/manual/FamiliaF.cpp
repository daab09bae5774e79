// The manual-line family "F": a valve. Its screen, its load, the reactions of its fields, its item
// rows and its price lookup (the save is in FamiliaFGravacao.cpp).
#include "manual/FamiliaF.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "manual/Comum.h"
#include "units/Unidades.h"

namespace vortiga::manual {

namespace valvula {

namespace {

// Decodes the literals of this source as UTF-8, because several hold accented text ("SECÇÃO U",
// "Válvula") that a Latin-1 conversion would garble. The plain ASCII control names can go through
// QLatin1String, as they do further down.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// One flange norm in three forms: the code character that normas() looks up, the list item shown
// to the user, and the two halves that normaClasse() returns for that item.
struct Norma {
    QChar codigo;
    const char* item;
    const char* norma;
    const char* classe;
};

// normaClasse() finds a row by its item text and takes the first match, so the items must stay
// unique. The halves are stored apart because a blank does not mark the split: "ANSI B16.5 150#
// RF" has blanks inside both.
const Norma kNormas[] = {
    {QLatin1Char('1'), "ISO PN 6", "ISO", "PN 6"},
    {QLatin1Char('2'), "ISO PN 10", "ISO", "PN 10"},
    {QLatin1Char('3'), "ISO PN 16", "ISO", "PN 16"},
    {QLatin1Char('4'), "ISO PN 20", "ISO", "PN 20"},
    {QLatin1Char('5'), "ANSI B16.5 150# RF", "ANSI B16.5", "150# RF"},
    {QLatin1Char('6'), "ANSI B16.1 125# FF", "ANSI B16.1", "125# FF"},
    {QLatin1Char('7'), "ISO PN 25", "ISO", "PN 25"},
};

// One body type, used in both directions: tiposCorpo() goes from the code character to the shown
// text, codigoCorpo() from that text to the item code. A saved line keeps the text itself in
// GAXETA_MAT_HOR, so rewording a tipo would make stored lines load without a body type.
struct Corpo {
    QChar codigo;   // the catalogue's character (CONSTRUTIVOS.CARCACA_TIPO, DIM_BOMBA_DETALHE.COMPLEMENTO)
    const char* tipo;
    const char* codigoItem; // in the valve's item code and designation
};

const Corpo kCorpos[] = {
    {QLatin1Char('1'), "WAFER", "T1"},     {QLatin1Char('2'), "SEMI-LUG", "T2"},  {QLatin1Char('4'), "LUG", "T4"},
    {QLatin1Char('5'), "FLANGEADA", "T5"}, {QLatin1Char('6'), "SECÇÃO U", "T6"},
};

// Controls.
Controle edit(const char* nome, const char* rotulo, int maxLen = 0, const char* unidade = "", const char* nomeUnidade = "")
{
    Controle c;
    c.nome = L(nome);
    c.tipo = TipoControle::Edit;
    c.rotulo = L(rotulo);
    c.maxLen = maxLen;
    c.unidade = L(unidade);
    c.nomeUnidade = L(nomeUnidade);
    return c;
}

// The item list stays empty for combos whose choices come from the database: inicio() puts those
// into e.listas under the same control name. The scope combos are the ones that bring fixed items.
Controle combo(const char* nome, const char* rotulo, TipoControle tipo, int maxLen = 0, QStringList itens = {})
{
    Controle c;
    c.nome = L(nome);
    c.tipo = tipo;
    c.rotulo = L(rotulo);
    c.maxLen = maxLen;
    c.itens = std::move(itens);
    return c;
}

// With reacao set, a click is meant to reach reage(). The valve box passes false because its tick
// never changes.
Controle caixa(const char* nome, const char* rotulo, bool reacao)
{
    Controle c;
    c.nome = L(nome);
    c.tipo = TipoControle::Caixa;
    c.rotulo = L(rotulo);
    c.temReacao = reacao;
    return c;
}

// Returns its own argument, so a control can be placed while it is being listed; the list then
// copies it. The non-const reference means the control must be a named variable, not a temporary.
Controle& naColuna(Controle& c, int coluna)
{
    c.colunaPagina = coluna;
    return c;
}

// Builds the four pages for descritor(). The control names are also the keys under which load,
// reactions and save find texts, lists and marks in EstadoLinha, so a name changed here has to
// change there too.
Descritor montaDescritor()
{
    // Text widths follow the columns the save writes (LINHA_PROPOSTA, HORIZONTAL, the scope rows).
    Descritor d;
    d.letra = QLatin1Char('F');
    d.nomeForma = QStringLiteral("TfPropSimplesF");
    d.nomePaginas = QStringLiteral("pcValvula");
    d.titulo = L("Válvula");
    d.botaoFatorDesc = QStringLiteral("Button1");

    Pagina performance;
    performance.nome = QStringLiteral("tsPerformance");
    performance.titulo = QStringLiteral("Performance");
    {
        Controle liquido = combo("cbLiquido_Bombear", "Líquido", TipoControle::Combo, 60);
        liquido.ordenado = true;
        // The list copies its controls, so liquido must be complete before this assignment. The
        // limits 60 and 255 are the ones gravacao() checks for the same fields.
        performance.controles = {
            liquido,
            edit("ePeso_Especifico", "Peso Específico", 0, "kg/dm3", "lblPE1"),
            edit("eTemperatura_Operacao", "Temperatura", 0, kUnidadeTemperatura),
            edit("eViscosidade", "Viscosidade", 0, "cSt"),
            edit("eObs1", "Observação", 255),
        };
    }
    performance.primeiroCampo = QStringLiteral("cbLiquido_Bombear");
    performance.ultimoCampo = QStringLiteral("eObs1");

    Pagina materiais;
    materiais.nome = QStringLiteral("tsMateriais");
    materiais.titulo = QStringLiteral("Materiais");
    {
        // The combinations are material codes of the catalogue (COMB_MATL, ten characters).
        const char* rotulos[] = {"&Corpo", "&Eixo", "&Disco", "&Sede", "C&ontra-Sede"};
        // Walks the captions in step with partes(), so both must keep the same order and length; a
        // sixth part would read past the end of rotulos.
        int i = 0;
        for (const Parte& p : partes()) {
            // Ten characters is also the smallest larguraCombinacao in partes() (Sede), so a code
            // within this limit passes the width check of the save for each of the five parts.
            Controle c = combo(p.combo, rotulos[i], TipoControle::Combo, 10);
            c.ordenado = i == 0; // only the body's list is kept sorted
            c.temReacao = true;
            // Shares the combo's line and needs no caption. reage() fills it with the catalogue's
            // material, but it stays open to typing, and the save stores whatever text it then
            // holds.
            Controle m = edit(p.edit, "", 30);
            m.mesmaLinha = true;
            materiais.controles.push_back(c);
            materiais.controles.push_back(m);
            ++i;
        }
    }
    materiais.primeiroCampo = QStringLiteral("cbComb_Matl_Corpo");
    materiais.ultimoCampo = QStringLiteral("eMatl_Contra");

    Pagina construtivos;
    construtivos.nome = QStringLiteral("tsConstrutivos");
    construtivos.titulo = QStringLiteral("Construtivos");
    {
        // The norm list is a means to fill the two disabled fields below: reage() splits the
        // chosen item into them, and gravacao() writes those two texts rather than the choice.
        Controle norma = combo(kNorma, "&Norma", TipoControle::ComboLista);
        norma.temReacao = true;
        Controle normaFlange = edit(kNormaFlange, "Norma / Classe", 20);
        normaFlange.fixoDesabilitado = true;
        Controle classe = edit(kClasseFlange, "Classe", 20);
        classe.fixoDesabilitado = true;
        classe.mesmaLinha = true;
        Controle corpo = combo(kTipoCorpo, "T&ipo do Corpo", TipoControle::ComboLista);
        corpo.ordenado = true;
        corpo.temReacao = true;
        Controle pressao = edit(kPressaoMaxima, "Pressão Máxima");
        pressao.fixoDesabilitado = true;
        construtivos.controles = {
            edit(kDiametro, "&Diâmetro", 10), norma, normaFlange, classe, corpo,
            edit(kDesignacao, "T&amanho da Válvula", 255), pressao,
        };
    }
    // The control names are const char* constants, not literals, so QStringLiteral cannot take
    // them. The last field is the designation because the pressure after it is disabled.
    construtivos.primeiroCampo = QString::fromLatin1(kDiametro);
    construtivos.ultimoCampo = QString::fromLatin1(kDesignacao);

    Pagina escopo;
    escopo.nome = QStringLiteral("tsEscopo");
    escopo.titulo = QStringLiteral("Escopo de Fornecimento");
    {
        Controle valvula = caixa(kValvula, "Válvula", false);
        valvula.fixoDesabilitado = true;
        Controle atuador = caixa(kAtuador, "&Atuador", true);
        // The items are abbreviated to fit the limit of 20: "PNEUMÁT.SIMPLES AÇÃO" has exactly 20
        // characters. A new item should be counted the same way.
        Controle tipo = combo("cbAtuaTipo", "&Tipo", TipoControle::Combo, 20,
                              {L("ALAVANCA MANUAL"), L("REDUTOR ENGRENAGEM"), L("PNEUMÁT.SIMPLES AÇÃO"),
                               L("PNEUMÁT.DUPLA AÇÃO"), L("ELÉTRICO")});
        Controle desenhos = caixa(kDesenhos, "D&esenhos", true);
        Controle testes = caixa(kTestes, "Te&stes", true);
        Controle detalhe = combo("cbAtuaDet", "&Detalhe", TipoControle::Combo, 20,
                                 {L("LIGA LEVE"), L("FOFO NODULAR"), L("MANUAL"), L("+AT. EMERGÊNCIA MAN.")});
        Controle caixaBelsivan = caixa(kCaixa, "&Caixa Belsivan", true);
        const QStringList componentes{L("DETEC. POSIÇÃO/PROX"), L("DETEC. POSIÇÃO ELÉT."), L("POSICIONADOR"),
                                      L("SOLENÓIDES")};
        escopo.controles = {valvula, atuador, tipo, naColuna(desenhos, 1), naColuna(testes, 1), detalhe,
                            naColuna(caixaBelsivan, 1)};
        for (int i = 1; i <= 4; ++i) {
            // Gives cbCaixaComp1 to cbCaixaComp4, the names in detalhesCaixa(). The byte array
            // must outlive the call because combo() receives a bare pointer into it; the control
            // then holds its own decoded copy.
            const QByteArray nome = "cbCaixaComp" + QByteArray::number(i);
            Controle c = combo(nome.constData(), i == 1 ? "Co&mponentes" : "", TipoControle::Combo, 20, componentes);
            escopo.controles.push_back(naColuna(c, 1));
        }
    }

    d.paginas = {performance, materiais, construtivos, escopo};
    return d;
}

// The material of a part in a combination of the model; empty when the catalogue has none.
QString materialDaParte(const QSqlDatabase& db, const QString& modelo, const QString& combinacao, const QString& peca)
{
    const std::optional<QSqlRecord> r = db::first(
        db, QStringLiteral("SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? AND NOME_PECA = ?"),
        {modelo, combinacao, peca});
    return campo(r, QStringLiteral("NOME_MATERIAL"));
}

// The combination lists of the five parts, each from the MATERIAIS rows of its piece (others
// skipped), in the order of the combination codes.
void listasCombinacoes(const QSqlDatabase& db, EstadoLinha& e)
{
    // Using [] also creates the entry, so a part without rows in MATERIAIS ends up with an empty
    // list rather than with none.
    for (const Parte& p : partes())
        e.listas[QLatin1String(p.combo)].clear();
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COMB_MATL, NOME_PECA FROM MATERIAIS WHERE MODELO = ? ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("COMB_MATL, NOME_PECA")),
                           {e.cab.modelo});
    while (q.next()) {
        // Each row goes to the part whose piece name matches exactly, and appending keeps the
        // query's order. Rows (A, CORPO), (A, EIXO), (B, CORPO) give the body the list A, B and
        // the shaft the list A.
        const QString peca = q.value(1).toString();
        for (const Parte& p : partes())
            if (peca == QLatin1String(p.peca))
                e.listas[QLatin1String(p.combo)] << q.value(0).toString();
    }
    // The choices are dropped together with the old lists, so carrega() has to restore the stored
    // combinations after inicio() has run, not before.
    for (const Parte& p : partes())
        e.textos[QLatin1String(p.combo)].clear();
}

// The stored value when it is an item of the combo's list, else nothing.
QString seNaLista(const EstadoLinha& e, const QString& combo, const QString& valor)
{
    return e.listas.value(combo).contains(valor) ? valor : QString();
}


} // namespace

const std::vector<Parte>& partes()
{
    // The order is part of the contract: the captions in montaDescritor() and the combinations in
    // the designation follow it. The column names are those of a pump row; FamiliaH reads
    // MATL_LUVA_PROTETORA_EIXO_HOR as a real sleeve material, while here it holds the body's
    // combination. A column chosen for a new part must not be one gravacao() already fills, such
    // as GAXETA_MAT_HOR.
    static const std::vector<Parte> p{
        {"cbComb_Matl_Corpo", "eMatl_Corpo_Hor", "CORPO", "Corpo", "MATL_CORPO_HOR", "MATL_LUVA_PROTETORA_EIXO_HOR", 30},
        {"cbComb_Matl_Eixo", "eMatl_Eixo_Hor", "EIXO", "Eixo", "MATL_EIXO_HOR", "MATL_SOBREPOSTA_HOR", 30},
        {"cbComb_Matl_Disco", "eMatl_Disco", "DISCO", "Disco", "MATL_ROTOR_HOR", "FLANGE_SUCCAO_POSICAO_HOR", 20},
        {"cbComb_Matl_Sede", "eMatl_Sede", "SEDE", "Sede", "MATL_ANEL_DESGASTE_CORPO_HOR", "FLANGE_DESCARGA_DIAM_HOR", 10},
        {"cbComb_Matl_Contra", "eMatl_Contra", "CONTRA-SEDE", "Contra-Sede", "MATL_ANEL_DESGASTE_ROTOR_HOR",
         "FLANGE_DESCARGA_NORMA_HOR", 20},
    };
    return p;
}

QStringList normas(const QString& codigos)
{
    // The outer loop runs over the codes, so the catalogue decides the order and not the table. A
    // repeated code repeats its item: "11" gives "ISO PN 6" twice.
    QStringList r;
    for (const QChar c : codigos)
        for (const Norma& n : kNormas)
            if (n.codigo == c)
                r << L(n.item);
    return r;
}

std::optional<NormaClasse> normaClasse(const QString& item)
{
    // The whole text must match, including case and blanks. "ISO PN 16" gives "ISO" and "PN 16";
    // an empty text gives nullopt, which lets reage() leave the flange fields as they are.
    for (const Norma& n : kNormas)
        if (item == L(n.item))
            return NormaClasse{L(n.norma), L(n.classe)};
    return std::nullopt;
}

QStringList tiposCorpo(const QString& codigos)
{
    // Works as normas() does, on the body table: "134" gives "WAFER" and "LUG", since '3' has no
    // row.
    QStringList r;
    for (const QChar c : codigos)
        for (const Corpo& k : kCorpos)
            if (k.codigo == c)
                r << L(k.tipo);
    return r;
}

QString codigoCorpo(const QString& tipo)
{
    for (const Corpo& k : kCorpos)
        if (tipo == L(k.tipo))
            return L(k.codigoItem);
    return {};
}

QString designacao(const QString& tipo, const QStringList& combinacoes, const QString& tamanho)
{
    const QString codigo = codigoCorpo(tipo);
    // The blank belongs to the code, so it disappears with it. The join keeps its separators for
    // parts without a combination: "WAFER" with A, nothing, C, D, E and "DN100" gives "T1 A", two
    // blanks, then "C D EDN100".
    QString d = codigo.isEmpty() ? QString() : codigo + QLatin1Char(' ');
    d += combinacoes.join(QLatin1Char(' '));
    return d + tamanho;
}

QString combinacaoCodigo(const EstadoLinha& e)
{
    // Seat and counter-seat are left out, so changing them alters the designation's input but not
    // the code that pesquisaUPK() looks up. A part without a choice simply shortens the result.
    return codigoCorpo(e.texto(QLatin1String(kTipoCorpo))) + e.texto(QStringLiteral("cbComb_Matl_Corpo")) +
           e.texto(QStringLiteral("cbComb_Matl_Eixo")) + e.texto(QStringLiteral("cbComb_Matl_Disco"));
}

const QStringList& detalhesAtuador()
{
    // The order matches the scope row's attributes: the type is CA1 and the detail CA2, in both
    // load and save.
    static const QStringList d{QStringLiteral("cbAtuaTipo"), QStringLiteral("cbAtuaDet")};
    return d;
}

const QStringList& detalhesCaixa()
{
    // Load and save index this list from 0 to 3 for CA1 to CA4, so reordering the names would swap
    // the components of stored lines.
    static const QStringList d{QStringLiteral("cbCaixaComp1"), QStringLiteral("cbCaixaComp2"),
                               QStringLiteral("cbCaixaComp3"), QStringLiteral("cbCaixaComp4")};
    return d;
}

const Descritor& FamiliaValvula::descritor() const
{
    static const Descritor d = montaDescritor();
    return d;
}

EstadoLinha FamiliaValvula::inicio(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    // Shared start of nova() and carrega(). The header goes in first because listasCombinacoes()
    // takes the model from e.cab, not from a parameter.
    EstadoLinha e;
    e.cab = cab;
    // lblPE1 is the unit label that montaDescritor() attaches to ePeso_Especifico; the two names
    // must agree.
    rotulosUnidades(db, e, {{QStringLiteral("lblPE1"), QStringLiteral("PE_ORIGEM")}});
    e.listas[QStringLiteral("cbLiquido_Bombear")] = liquidos(db);
    listasCombinacoes(db, e);

    // The construction row: the maximum pressure, the norms and the body types it allows.
    const std::optional<QSqlRecord> con = construtivos(db, cab.modelo, cab.tamanho);
    e.textos[QLatin1String(kPressaoMaxima)] = campo(con, QStringLiteral("PRESSAO_MAX_DESCARGA"));
    // For a valve this column is a string of norm codes that has to be expanded. FamiliaH shows
    // the same column as plain text.
    e.listas[QLatin1String(kNorma)] = normas(campo(con, QStringLiteral("FLANGE_DESCARGA_NORMA_CON")));
    e.textos[QLatin1String(kNorma)].clear();
    e.listas[QLatin1String(kTipoCorpo)] = tiposCorpo(campo(con, QStringLiteral("CARCACA_TIPO")));
    e.textos[QLatin1String(kTipoCorpo)].clear();

    // The valve is always supplied; the other items start unticked, their fields enabled.
    e.marcas[QLatin1String(kValvula)] = true;
    for (const char* c : {kAtuador, kCaixa, kDesenhos, kTestes})
        e.marcas[QLatin1String(c)] = false;

    // Needs one row for each entry of plano(), because the load, the save and the price lookup
    // address the rows by number.
    e.planilha = PlanilhaManual(kItens);
    e.planilha.formata(!cab.linhaExiste);
    encargosDaProposta(db, cab, e.planilha);
    return e;
}

EstadoLinha FamiliaValvula::nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    // Also reached through carrega() when the line is not stored yet. With linhaExiste set, the
    // diameter below stays empty.
    EstadoLinha e = inicio(db, cab);
    if (!cab.linhaExiste) {
        // The valve's nominal diameter from the catalogue.
        const std::optional<QSqlRecord> con = construtivos(db, cab.modelo, cab.tamanho);
        e.textos[QLatin1String(kDiametro)] = campo(con, QStringLiteral("FLANGE_DESCARGA_DN2"));
    }
    // Comes last, when marks, texts and sheet have their starting values.
    alteraPlan(e);
    return e;
}

EstadoLinha FamiliaValvula::carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    if (!cab.linhaExiste)
        return nova(db, cab);
    // Must precede the stored values: it resets texts and marks, and it fills the lists that
    // seNaLista() checks against.
    EstadoLinha e = inicio(db, cab);

    const std::optional<QSqlRecord> linha = linhaGravada(db, cab);
    const std::optional<QSqlRecord> hor = familiaGravada(db, cab, QStringLiteral("HORIZONTAL"));
    // Kept apart from cab.linhaExiste, since the line's row and its HORIZONTAL row are read
    // separately and the second can be absent.
    e.familiaExiste = hor.has_value();

    // The line's row.
    e.textos[QStringLiteral("cbLiquido_Bombear")] = campo(linha, QStringLiteral("LIQUIDO_BOMBEAR"));
    e.textos[QStringLiteral("eTemperatura_Operacao")] = campo(linha, QStringLiteral("TEMPERATURA_OPERACAO"));
    e.textos[QStringLiteral("ePeso_Especifico")] = campo(linha, QStringLiteral("PESO_ESPECIFICO"));
    e.textos[QStringLiteral("eViscosidade")] = campo(linha, QStringLiteral("VISCOSIDADE"));
    e.textos[QStringLiteral("eObs1")] = campo(linha, QStringLiteral("OBS1"));
    // The designation comes back as stored and is not rebuilt, so text typed by hand survives even
    // when a combination has left the catalogue.
    e.textos[QLatin1String(kDesignacao)] = campo(linha, QStringLiteral("OBS10"));

    // The family row: materials and flange as stored; the combinations and the body type only
    // when the catalogue still lists them; the norm list without a choice.
    for (const Parte& p : partes()) {
        e.textos[QLatin1String(p.edit)] = campo(hor, QLatin1String(p.colunaMaterial));
        e.textos[QLatin1String(p.combo)] =
            seNaLista(e, QLatin1String(p.combo), campo(hor, QLatin1String(p.colunaCombinacao)));
    }
    e.textos[QLatin1String(kDiametro)] = campo(hor, QStringLiteral("FLANGE_SUCCAO_DIAM_HOR"));
    e.textos[QLatin1String(kNormaFlange)] = campo(hor, QStringLiteral("FLANGE_SUCCAO_NORMA_HOR"));
    e.textos[QLatin1String(kClasseFlange)] = campo(hor, QStringLiteral("FLANGE_SUCCAO_CLASSE_HOR"));
    e.textos[QLatin1String(kTipoCorpo)] = seNaLista(e, QLatin1String(kTipoCorpo), campo(hor, QStringLiteral("GAXETA_MAT_HOR")));

    // The sheet: the proposal's charges and the line's rounding value.
    e.planilha.formata(false);
    encargosDaProposta(db, cab, e.planilha);
    // Guards the dereference; without a stored row the sheet keeps the rounding value it already
    // has.
    if (linha)
        e.planilha.arredondamento = arredondamentoGravado(*linha, cab);

    // The scope rows: the boxes reset, then each stored row ticks its box (enabling its fields)
    // and brings back its attributes and its sheet row.
    for (const char* c : {kAtuador, kCaixa, kDesenhos, kTestes})
        e.marcas[QLatin1String(c)] = false;
    for (const QSqlRecord& r : escopoGravado(db, cab)) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        // The numbers given below are sheet rows and must agree with plano() and gravacao(). A row
        // of an unknown kind keeps -1 and is skipped.
        int item = -1;
        if (tipo == QLatin1String("VALVULA")) {
            item = 0;
        } else if (tipo == QLatin1String("ATUADOR")) {
            // marca() gets the detail names because ticking the box also enables them. Drawings
            // and tests have no details, so their branches set the mark directly.
            e.marca(QLatin1String(kAtuador), true, detalhesAtuador());
            e.textos[QStringLiteral("cbAtuaTipo")] = campo(r, QStringLiteral("CA1"));
            e.textos[QStringLiteral("cbAtuaDet")] = campo(r, QStringLiteral("CA2"));
            item = 1;
        } else if (tipo == QLatin1String("CAIXA")) {
            e.marca(QLatin1String(kCaixa), true, detalhesCaixa());
            for (int i = 0; i < 4; ++i)
                e.textos[detalhesCaixa().at(i)] = campo(r, QStringLiteral("CA%1").arg(i + 1));
            item = 2;
        } else if (tipo == QLatin1String("DESENHOS")) {
            e.marcas[QLatin1String(kDesenhos)] = true;
            item = 3;
        } else if (tipo == QLatin1String("TESTES E ENSAIOS")) {
            e.marcas[QLatin1String(kTestes)] = true;
            item = 4;
        }
        if (item >= 0)
            itemDoEscopo(r, e.planilha, item);
    }
    alteraPlan(e);
    return e;
}

// Dispatches on the name of the changed control; a name without a branch changes nothing. The
// combos of the parts are tried first and return at once, as a new material touches neither the
// designation nor the plan.
void FamiliaValvula::reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const
{
    for (const Parte& p : partes()) {
        if (controle == QLatin1String(p.combo)) {
            // Replaces whatever material was typed. A combination without a row for this piece
            // empties the field.
            e.textos[QLatin1String(p.edit)] =
                materialDaParte(db, e.cab.modelo, e.texto(controle), QLatin1String(p.peca));
            return;
        }
    }
    if (controle == QLatin1String(kTipoCorpo)) {
        // Collected in the order of partes(). The designation is rebuilt in this branch alone,
        // overwriting manual edits, so the combinations should be chosen before the body type.
        QStringList combinacoes;
        for (const Parte& p : partes())
            combinacoes << e.texto(QLatin1String(p.combo));
        e.textos[QLatin1String(kDesignacao)] = designacao(e.texto(controle), combinacoes, e.cab.tamanho);
    } else if (controle == QLatin1String(kNorma)) {
        if (const std::optional<NormaClasse> n = normaClasse(e.texto(controle))) {
            e.textos[QLatin1String(kNormaFlange)] = n->norma;
            e.textos[QLatin1String(kClasseFlange)] = n->classe;
        }
    } else if (controle == QLatin1String(kAtuador)) {
        // The mark already holds the new state when the reaction runs; marca() is called again to
        // carry that state over to the detail fields.
        e.marca(controle, e.marcado(controle), detalhesAtuador());
        alteraPlan(e);
    } else if (controle == QLatin1String(kCaixa)) {
        e.marca(controle, e.marcado(controle), detalhesCaixa());
        alteraPlan(e);
    } else if (controle == QLatin1String(kDesenhos) || controle == QLatin1String(kTestes) ||
               controle == QLatin1String("TabSheet5")) {
        alteraPlan(e);
    }
}

std::vector<LinhaPlano> FamiliaValvula::plano(const EstadoLinha& e) const
{
    // chave is the row kind that carrega() compares and gravacao() writes, which is why the box
    // has the key "CAIXA" under the longer description "CAIXA BELSIVAN". controle must be set
    // before emUso, which is read through it.
    auto linha = [&e](const char* descricao, const char* chave, const char* caixa, bool umaUnidade = false) {
        LinhaPlano l;
        l.descricao = L(descricao);
        l.chave = L(chave);
        l.controle = L(caixa);
        l.emUso = e.marcado(l.controle);
        l.umaUnidade = umaUnidade;
        return l;
    };
    LinhaPlano valvula = linha("VALVULA", "VALVULA", kValvula);
    valvula.emUso = true; // the valve box is always ticked
    // The position in this list is the row number used everywhere else: 0 valve, 1 actuator, 2
    // box, 3 drawings, 4 tests.
    return {
        valvula,
        linha("ATUADOR", "ATUADOR", kAtuador),
        linha("CAIXA BELSIVAN", "CAIXA", kCaixa),
        linha("DESENHOS", "DESENHOS", kDesenhos, true),
        linha("TESTES E ENSAIOS", "TESTES E ENSAIOS", kTestes),
    };
}

// Uses the combos as they stand now, not the stored line: "LUG" with A, B and C looks up T4ABC for
// the model and size of the header. Rows 1 to 4 are not addressed here.
void FamiliaValvula::pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const
{
    // Only the valve row has a catalogue code: model, size and the valve's combination code.
    aplicaUPK(db, e.planilha, 0, codigoBomba(db, e.cab.modelo, e.cab.tamanho, combinacaoCodigo(e)));
}

} // namespace valvula

const Familia& familiaF()
{
    // One instance, created on the first call and kept until the program ends, so callers may hold
    // on to the reference.
    static const valvula::FamiliaValvula f;
    return f;
}

} // namespace vortiga::manual
