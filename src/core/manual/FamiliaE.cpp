// The manual-line family "E": a pump driven by a combustion engine. Its data row lives in
// HORIZONTAL; the engine the catalogue pairs with the pump (BOMBA_MOTORSUB, then MOTOR_COMBUSTAO)
// is described on the scope page and stored in the line's "ACIONADOR" scope row.
#include "manual/FamiliaE.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "text/Texto.h"
#include "units/Unidades.h"

namespace vortiga::manual {

namespace {

using namespace es;

// Number of sheet rows. Their indexes are fixed across the code: 0 pump and engine, 1 priming, 2
// cart, 3 drawings, 4 painting, 5 tests. plano(), the box table in dadosLinha() and the item table
// in gravacao() all rely on this order, so a new row means changing all of them along with this
// count.
constexpr int kItensE = 6;

const QString kTabela = QStringLiteral("HORIZONTAL");

const QStringList& posicoes()
{
    // The only choices of the two nozzle position combos. The descriptor shows this list and
    // seleciona() checks values against it, so a catalogue or stored value outside it leaves the
    // combo empty.
    static const QStringList p{QStringLiteral("HORIZONTAL"), QStringLiteral("VERTICAL")};
    return p;
}

// The check boxes of the scope page that put a sheet row in use.
const QStringList& caixasEscopo()
{
    // This order is not the sheet order: painting stands before drawings here, but drawings are
    // row 3 and painting is row 4. The list is used for membership tests and for clearing the
    // boxes, so an index into it must not be taken as a row number.
    static const QStringList c{QStringLiteral("cbxEscorva"), QStringLiteral("cbxCarrinho"), QStringLiteral("cbxPintura"),
                               QStringLiteral("cbxDesenhos"), QStringLiteral("cbxTestes")};
    return c;
}

// The engine fields of the scope page, in the order of the "ACIONADOR" row's attributes CA1..CA7.
const QStringList& camposMotor()
{
    // Index i belongs to attribute CA(i+1), so eRotacao_Nominal at index 2 is CA3. gravacao()
    // writes and dadosLinha() reads by this position; reordering the list would show engines
    // already stored under the wrong captions. Speed and recommended power are also listed in
    // kNumeros, so a save puts them in the proposal line as well.
    static const QStringList c{QStringLiteral("eMotor_Fabricante"), QStringLiteral("eMotor_Modelo"),
                               QStringLiteral("eRotacao_Nominal"),  QStringLiteral("eMotor_Recomendado"),
                               QStringLiteral("eCombustivel"),      QStringLiteral("eCapacidade_Tanque"),
                               QStringLiteral("eDimensoes")};
    return c;
}

// Nozzle fields and their HORIZONTAL columns (the position combos select an item).
struct Bocal {
    const char* campo;
    const char* coluna;
    // Column of the catalogue's construction record, used to fill the field of a new line; coluna
    // serves for loading and saving the line's own row.
    const char* catalogo;
};
// One table drives three paths: construtivosVar() copies catalogo to campo, dadosLinha() copies
// coluna to campo, and gravacao() copies campo to coluna. The spelling of the field names matters
// too, since the "cb" prefix marks a combo and "_Diam_" marks a diameter.
constexpr Bocal kBocais[] = {
    {"eFlange_Succao_Diam_Hor", "FLANGE_SUCCAO_DIAM_HOR", "FLANGE_SUCCAO_DN1"},
    {"eFlange_Succao_Norma_Hor", "FLANGE_SUCCAO_NORMA_HOR", "FLANGE_SUCCAO_NORMA_CON"},
    {"eFlange_Succao_Classe_Hor", "FLANGE_SUCCAO_CLASSE_HOR", "FLANGE_SUCCAO_CLASSE_CON"},
    {"cbFlange_Succao_Posicao_Hor", "FLANGE_SUCCAO_POSICAO_HOR", "FLANGE_SUCCAO_POSICAO_CON"},
    {"eFlange_Descarga_Diam_Hor", "FLANGE_DESCARGA_DIAM_HOR", "FLANGE_DESCARGA_DN2"},
    {"eFlange_Descarga_Norma_Hor", "FLANGE_DESCARGA_NORMA_HOR", "FLANGE_DESCARGA_NORMA_CON"},
    {"eFlange_Descarga_Classe_Hor", "FLANGE_DESCARGA_CLASSE_HOR", "FLANGE_DESCARGA_CLASSE_CON"},
    {"cbFlange_Descarga_Posicao_Hor", "FLANGE_DESCARGA_POSICAO_HOR", "FLANGE_DESCARGA_POSICAO_CON"},
};

bool ehPosicao(const char* campo)
{
    // cbFlange_Succao_Posicao_Hor passes and eFlange_Succao_Diam_Hor does not. A combo added to
    // kBocais without this prefix would receive its value with no check against posicoes().
    return QLatin1String(campo).startsWith(QLatin1String("cb"));
}

// Typed numbers of the line and the captions that name them when they are not numbers.
struct NumeroDigitado {
    const char* campo;
    const char* rotulo;
    const char* coluna;
};
// eSolido_Suspensao is display-only on the screen but is converted and saved like the typed
// fields. The column names end up in the columns of the proposal line, not in those of HORIZONTAL.
constexpr NumeroDigitado kNumeros[] = {
    {"eTemperatura_Operacao", "Temperatura", "TEMPERATURA_OPERACAO"},
    {"ePeso_Especifico", "Peso Específico", "PESO_ESPECIFICO"},
    {"eViscosidade", "Viscosidade", "VISCOSIDADE"},
    {"eVazao_Nominal", "Vazão", "VAZAO_NOMINAL"},
    {"eAltura_Manometrica_Total", "AMT", "ALTURA_MANOMETRICA_TOTAL"},
    {"eRotacao_Nominal", "Rotação", "ROTACAO_NOMINAL"},
    {"eSolido_Suspensao", "Diâmetro Máximo de Sólidos", "SOLIDO_SUSPENSAO"},
    {"eMotor_Recomendado", "Motor  Recomendado", "MOTOR_RECOMENDADO"},
};

// Called once, by the constructor. The control names given here are the keys under which
// EstadoLinha keeps texts and ticks, and the tables above, reage() and gravacao() look them up by
// the same strings. Renaming a control in one place alone would make its value go missing.
Descritor criaDescritor()
{
    Descritor d;
    d.letra = QLatin1Char('E');
    d.nomeForma = QStringLiteral("TfPropSimplesE");
    d.nomePaginas = QStringLiteral("pcDiesel");
    d.titulo = QStringLiteral("Bomba Acionada por Motor a Combustão");
    d.botaoFatorDesc = QStringLiteral("Button2");

    // The control list starts empty and is assigned just below. The two names after it are the
    // first and the last control of the page that the user can edit, a pattern the next two pages
    // follow.
    Pagina performance{QStringLiteral("tsPerformance"), QStringLiteral("Performance"), {}, QStringLiteral("cbLiquido_Bombear"),
                       QStringLiteral("eObs1")};
    performance.controles = {
        combo("cbLiquido_Bombear", TipoControle::Combo, "Líquido", {}, true),
        edit("eVazao_Nominal", "Vazão", "m3/h", "lblQ1"),
        edit("eAltura_Manometrica_Total", "AMT", "mca", "lblH1"),
        edit("eTemperatura_Operacao", "Temperatura", kUnidadeTemperatura),
        edit("ePeso_Especifico", "Peso Específico", "kg/dm3", "lblPE1"),
        edit("eViscosidade", "Viscosidade", "cSt"),
        edit("eMotor_Recomendado", "Motor  Recomendado", "CV", "lblP2", 1),
        edit("eRotacao_Nominal", "Rotação", "rpm", "", 1),
        edit("eObs1", "Observação"),
    };

    Pagina materiais{QStringLiteral("tsMateriais"), QStringLiteral("Materiais"), {}, QStringLiteral("cbComb_Matls"),
                     QStringLiteral("eMatl_Eixo_Hor")};
    // The last true gives the combination combo a reaction, which reage() answers by filling the
    // three edits below it. The liquid combo on the previous page is sorted but has no reaction.
    materiais.controles = {
        combo("cbComb_Matls", TipoControle::Combo, "Variação", {}, true, true),
        edit("eMatl_Corpo_Hor", "Corpo Bomba"),
        edit("eMatl_Rotor_Hor", "Rotor"),
        edit("eMatl_Eixo_Hor", "Eixo da Bomba"),
    };

    // Suction on the left, discharge on the right; the tab goes across.
    Pagina construtivos{QStringLiteral("tsConstrutivos"), QStringLiteral("Construtivos"), {},
                        QStringLiteral("eFlange_Succao_Diam_Hor"), QStringLiteral("cbFlange_Descarga_Posicao_Hor")};
    // An empty caption means the field is covered by an earlier one: "Rotor Tipo / Entrada /
    // Montagem" names three fields, the second and third of which are placed on the same line by
    // the final true of fixo().
    construtivos.controles = {
        edit("eFlange_Succao_Diam_Hor", "Sucção", "", "", 0),
        edit("eFlange_Descarga_Diam_Hor", "Recalque", "", "", 1),
        edit("eFlange_Succao_Norma_Hor", "Norma / Classe / Posição", "", "", 0),
        edit("eFlange_Descarga_Norma_Hor", "Norma / Classe / Posição", "", "", 1),
        edit("eFlange_Succao_Classe_Hor", "", "", "", 0),
        edit("eFlange_Descarga_Classe_Hor", "", "", "", 1),
        combo("cbFlange_Succao_Posicao_Hor", TipoControle::ComboLista, "", posicoes(), false, false, 0),
        combo("cbFlange_Descarga_Posicao_Hor", TipoControle::ComboLista, "", posicoes(), false, false, 1),
        fixo("eCarcaca_Tipo", "Carcaça Bipartida / Montagem"),
        fixo("eCarcaca_Montagem", "", 0, true),
        fixo("eRotor_Tipo_Con", "Rotor Tipo / Entrada / Montagem"),
        fixo("eRotor_Entrada", "", 0, true),
        fixo("eRotor_Montagem", "", 0, true),
        fixo("eMancais_Tipo", "Mancais Tipo / Lubrificação"),
        fixo("eMancais_Lubrificacao", "", 0, true),
        fixo("eNum_Estagios_Con", "Número de Estágios"),
        fixo("eSentido_Rotacao", "Sentido de Rotação"),
        [] {
            // fixo() has no parameter for a unit, so a lambda called on the spot completes the
            // control and lets it remain an element of the list.
            Controle c = fixo("eSolido_Suspensao", "Diâmetro Máximo de Sólidos");
            c.unidade = QStringLiteral("mm");
            c.nomeUnidade = QStringLiteral("lblL1");
            return c;
        }(),
    };

    Pagina escopo{QStringLiteral("tsEscopo"), QStringLiteral("Escopo de Fornecimento"), {}, {}, {}};
    Controle dimensoes = edit("eDimensoes", "Dimensões");
    // edit() takes no length, so the limit is set on a local before the list is built.
    dimensoes.maxLen = 20;
    // The five boxes created with true are exactly those in caixasEscopo(), and reage()
    // recalculates the sheet for them. A new optional box needs both entries, or its click would
    // change nothing there. The pump and engine boxes are disabled and have no reaction.
    escopo.controles = {
        caixaFixa("cbxBomba", "Bomba"),
        caixaFixa("cbxMotor", "Motor"),
        edit("eMotor_Modelo", "Modelo"),
        edit("eMotor_Fabricante", "Fabricante"),
        edit("eCombustivel", "Combustível"),
        edit("eCapacidade_Tanque", "Cap.Tanque"),
        dimensoes,
        caixa("cbxEscorva", "Sistema de Escorva", true, 1),
        caixa("cbxCarrinho", "Carrinho para Transporte", true, 1),
        caixa("cbxPintura", "Pintura Especial", true, 1),
        caixa("cbxDesenhos", "Desenhos", true, 1),
        caixa("cbxTestes", "Testes", true, 1),
    };

    d.paginas = {performance, materiais, construtivos, escopo};
    return d;
}

// Implements the engine-driven family without keeping any line data: the one member is the
// descriptor, and everything about a line travels in the EstadoLinha that callers pass in. nova()
// and carrega() both start from inicio(), then fill the state from the catalogue or from the
// stored rows. reage() updates that state as the user works, plano() derives the sheet rows from
// its ticks, and gravacao() turns it into columns and scope rows to be stored. As the methods are
// const, one instance can serve many lines.
class FamiliaDiesel : public Familia {
public:
    FamiliaDiesel() : d_(criaDescritor()) {}

    const Descritor& descritor() const override { return d_; }
    int itens() const override { return kItensE; }

    // Takes both the editable and the display-only construction data from the catalogue.
    // alteraPlan() comes last, when the boxes, the sheet format and the proposal's charges are in
    // place.
    EstadoLinha nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const override
    {
        EstadoLinha e = inicio(db, cab);
        construtivosVar(db, e);
        construtivosFix(db, e);
        // The argument is true only while the line has no stored row yet; if nova() runs for an
        // existing line, it is false, as in carrega(). Formatting precedes the charges, the order
        // dadosLinha() also keeps.
        e.planilha.formata(!cab.linhaExiste);
        encargosDaProposta(db, cab, e.planilha);
        alteraPlan(e);
        return e;
    }

    // construtivosVar() is deliberately absent: nozzles and engine come from the stored rows, so a
    // later catalogue change does not alter a saved line. Only the display-only data is read from
    // the catalogue again. dadosLinha() must run before alteraPlan(), because it sets the ticks
    // and row values.
    EstadoLinha carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const override
    {
        EstadoLinha e = inicio(db, cab);
        construtivosFix(db, e);
        e.planilha.formata(false);
        dadosLinha(db, e);
        alteraPlan(e);
        return e;
    }

    // Dispatches on the control's name. TabSheet5 is not a control of the descriptor, but the
    // caller may pass it to have the sheet recalculated. Any other name leaves the state as it is.
    void reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const override
    {
        if (controle == QLatin1String("cbComb_Matls")) {
            materiaisDaCombinacao(db, e);
        } else if (caixasEscopo().contains(controle)) {
            // The box's current tick is passed back to marca(), so nothing is toggled here: the
            // state must already hold the new tick when this is called.
            e.marca(controle, e.marcado(controle));
            alteraPlan(e);
        } else if (controle == QLatin1String("TabSheet5")) {
            alteraPlan(e);
        }
    }

    // The position in the returned list is the sheet row index, from 0 for the pump to 5 for the
    // tests. Except for the pump, a row is in use exactly when its box is ticked.
    std::vector<LinhaPlano> plano(const EstadoLinha& e) const override
    {
        auto linha = [&](const char* descricao, const char* chave, const char* caixa, bool umaUnidade = false) {
            LinhaPlano l;
            l.descricao = QString::fromUtf8(descricao);
            l.chave = QLatin1String(chave);
            l.controle = QLatin1String(caixa);
            l.emUso = e.marcado(l.controle);
            l.umaUnidade = umaUnidade;
            return l;
        };
        // Pump and engine share one row, which stays in use whatever the state says about
        // cbxBomba.
        LinhaPlano bomba = linha("BOMBA + MOTOR", "BOMBA", "cbxBomba");
        bomba.emUso = true;
        return {
            bomba,
            linha("SISTEMA DE ESCORVA", "ESCORVA", "cbxEscorva"),
            linha("CARRINHO PARA TRANSPORTE", "CARRINHO", "cbxCarrinho"),
            linha("DESENHOS", "DESENHOS", "cbxDesenhos", true),
            linha("PINTURA ESPECIAL", "PINTURA", "cbxPintura"),
            linha("TESTES E ENSAIOS", "TESTES E ENSAIOS", "cbxTestes"),
        };
    }

    void pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const override
    {
        // The pump box is always ticked: the pump row is priced by the pump's item code.
        precoBomba(db, e);
    }

    GravacaoManual gravacao(const QSqlDatabase& db, const EstadoLinha& e) const override;

private:
    // The state every showing starts from: header, unit labels, lists, the ticked pump and motor
    // boxes and an empty sheet.
    EstadoLinha inicio(const QSqlDatabase& db, const CabecalhoLinha& cab) const
    {
        // Both ways of opening a line begin with this fresh state, so nothing carries over from a
        // line shown earlier.
        EstadoLinha e;
        e.cab = cab;
        e.planilha = PlanilhaManual(kItensE);
        // Each left-hand name must equal a nomeUnidade given in the descriptor, as lblQ1 does for
        // the flow edit. The solids label lblL1 is not in the list; its mm is set in
        // criaDescritor().
        rotulosUnidades(db, e,
                        {{QStringLiteral("lblQ1"), QStringLiteral("Q_ORIGEM")},
                         {QStringLiteral("lblH1"), QStringLiteral("H_ORIGEM")},
                         {QStringLiteral("lblPE1"), QStringLiteral("PE_ORIGEM")},
                         {QStringLiteral("lblP2"), QStringLiteral("P_ORIGEM")}});
        listasBomba(db, e);
        e.marcas[QStringLiteral("cbxBomba")] = true;
        e.marcas[QStringLiteral("cbxMotor")] = true;
        for (const QString& c : caixasEscopo())
            e.marcas[c] = false;
        return e;
    }

    // A new line: the nozzles and the engine from the catalogue.
    static void construtivosVar(const QSqlDatabase& db, EstadoLinha& e)
    {
        const std::optional<QSqlRecord> c = construtivos(db, e.cab.modelo, e.cab.tamanho);
        for (const Bocal& b : kBocais) {
            const QString valor = campo(c, QLatin1String(b.catalogo));
            // A position reaches its combo only if it is one of the two choices: "VERTICAL" is
            // kept, while "LATERAL" would leave the combo empty. The edits take the catalogue text
            // unchanged.
            if (ehPosicao(b.campo))
                seleciona(e, QLatin1String(b.campo), valor, posicoes());
            else
                e.textos[QLatin1String(b.campo)] = valor;
        }

        // The engine the catalogue pairs with the pump; without one nothing is searched.
        const std::optional<QSqlRecord> par = db::first(
            db,
            QStringLiteral("SELECT CODIGO_MOTOR, POTENCIA_NOMINAL, ROTACAO FROM BOMBA_MOTORSUB WHERE MODELO = ? AND TAMANHO = ? "
                           "ORDER BY ") +
                db::ordemBytes(db, QStringLiteral("CODIGO_MOTOR")),
            {e.cab.modelo, e.cab.tamanho});
        // The nozzles are already filled at this point, so a pump without a paired engine still
        // gets them, and the engine fields are left for the user. When several engines are paired,
        // the query's ordering by code decides which one is taken.
        if (!par)
            return;
        const QString codigo = campo(par, QStringLiteral("CODIGO_MOTOR"));
        // The pairing code is shown as the engine model and is also the key searched in
        // MOTOR_MODELO below. Power and speed come from the pairing row, the remaining engine data
        // from MOTOR_COMBUSTAO.
        e.textos[QStringLiteral("eMotor_Modelo")] = codigo;
        e.textos[QStringLiteral("eMotor_Recomendado")] = campo(par, QStringLiteral("POTENCIA_NOMINAL"));
        e.textos[QStringLiteral("eRotacao_Nominal")] = campo(par, QStringLiteral("ROTACAO"));
        const std::optional<QSqlRecord> m =
            db::first(db, QStringLiteral("SELECT * FROM MOTOR_COMBUSTAO WHERE MOTOR_MODELO = ?"), {codigo});
        e.textos[QStringLiteral("eMotor_Fabricante")] = campo(m, QStringLiteral("MOTOR_FABRICANTE"));
        e.textos[QStringLiteral("eCombustivel")] = campo(m, QStringLiteral("COMBUSTIVEL"));
        e.textos[QStringLiteral("eCapacidade_Tanque")] = campo(m, QStringLiteral("CAPACIDADE_TANQUE"));
        e.textos[QStringLiteral("eDimensoes")] = campo(m, QStringLiteral("DIMENSOES"));
    }

    // Every showing: the display-only construction data.
    static void construtivosFix(const QSqlDatabase& db, EstadoLinha& e)
    {
        const std::optional<QSqlRecord> c = construtivos(db, e.cab.modelo, e.cab.tamanho);
        construtivosFixos(e, c);
        // The catalogue calls this column LARGURA_SOLIDOS, but a save stores the text as
        // SOLIDO_SUSPENSAO through kNumeros.
        e.textos[QStringLiteral("eSolido_Suspensao")] = campo(c, QStringLiteral("LARGURA_SOLIDOS"));
    }

    // A stored line: its LINHA_PROPOSTA and HORIZONTAL rows, the proposal's charges, the rounding
    // value and the scope rows.
    void dadosLinha(const QSqlDatabase& db, EstadoLinha& e) const
    {
        const std::optional<QSqlRecord> l = linhaGravada(db, e.cab);
        const std::optional<QSqlRecord> h = familiaGravada(db, e.cab, kTabela);
        // Notes whether a HORIZONTAL row was found, because the line's other rows can be present
        // without it.
        e.familiaExiste = h.has_value();

        carregaDuty(e, l);

        e.textos[QStringLiteral("eMatl_Corpo_Hor")] = campo(h, QStringLiteral("MATL_CORPO_HOR"));
        e.textos[QStringLiteral("eMatl_Rotor_Hor")] = campo(h, QStringLiteral("MATL_ROTOR_HOR"));
        e.textos[QStringLiteral("eMatl_Eixo_Hor")] = campo(h, QStringLiteral("MATL_EIXO_HOR"));
        for (const Bocal& b : kBocais) {
            const QString valor = campo(h, QLatin1String(b.coluna));
            if (ehPosicao(b.campo))
                seleciona(e, QLatin1String(b.campo), valor, posicoes());
            else
                e.textos[QLatin1String(b.campo)] = valor;
        }

        e.planilha.formata(false);
        encargosDaProposta(db, e.cab, e.planilha);
        // Without a stored proposal line there is no rounding to read, and the sheet keeps the
        // value it already has.
        if (l)
            e.planilha.arredondamento =
                arredondamentoGravado(*l, e.cab);

        // Cleared first, so that after the loop a box is ticked only if the line has a scope row
        // of its type.
        for (const QString& c : caixasEscopo())
            e.marca(c, false);
        for (const QSqlRecord& r : escopoGravado(db, e.cab)) {
            const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
            if (tipo == QLatin1String("BOMBA")) {
                itemDoEscopo(r, e.planilha, 0);
            } else if (tipo == QLatin1String("ACIONADOR")) {
                // Read after LINHA_PROPOSTA: its speed and power are the ones shown.
                for (int i = 0; i < camposMotor().size(); ++i)
                    e.textos[camposMotor()[i]] = campo(r, QStringLiteral("CA%1").arg(i + 1));
            } else {
                static const std::pair<const char*, const char*> caixas[] = {
                    {"ESCORVA", "cbxEscorva"},   {"CARRINHO", "cbxCarrinho"}, {"DESENHOS", "cbxDesenhos"},
                    {"PINTURA", "cbxPintura"},   {"TESTES E ENSAIOS", "cbxTestes"},
                };
                // The table follows the sheet order and row 0 is the pump, so entry i fills row i
                // + 1: PINTURA is entry 3 and goes to row 4. Reordering the table would load
                // values into the wrong rows. A type that matches no entry is skipped.
                for (int i = 0; i < int(std::size(caixas)); ++i) {
                    if (tipo == QLatin1String(caixas[i].first)) {
                        e.marca(QLatin1String(caixas[i].second), true);
                        itemDoEscopo(r, e.planilha, i + 1);
                    }
                }
            }
        }
    }

    // "Variação": the materials of the chosen combination by piece.
    static void materiaisDaCombinacao(const QSqlDatabase& db, EstadoLinha& e)
    {
        const QString comb = e.texto(QStringLiteral("cbComb_Matls"));
        // Pieces other than body, impeller and shaft are ignored. A piece the combination does not
        // list keeps the material it had, so texts from an earlier choice can remain.
        for (const auto& [peca, material] : materiais(db, e.cab.modelo, comb)) {
            if (peca == QLatin1String("CORPO"))
                e.textos[QStringLiteral("eMatl_Corpo_Hor")] = material;
            else if (peca == QLatin1String("ROTOR"))
                e.textos[QStringLiteral("eMatl_Rotor_Hor")] = material;
            else if (peca == QLatin1String("EIXO"))
                e.textos[QStringLiteral("eMatl_Eixo_Hor")] = material;
        }
    }

    // Built once in the constructor and handed out by reference, so it lives as long as the family
    // object.
    Descritor d_;
};

// A nozzle diameter as the line stores it: the first comma turned into a point; one left empty
// stays empty (not a diameter of 0).
QString diametroBocal(const QString& texto)
{
    return TrocaVirgula(texto);
}

// Collects what a save needs and returns it; the database is only read here. The result has three
// parts: columns of the proposal line, columns of HORIZONTAL, and the scope rows for pump, engine
// and ticked items.
GravacaoManual FamiliaDiesel::gravacao(const QSqlDatabase& db, const EstadoLinha& e) const
{
    validaCabecalho(e);
    // Every typed number is read before anything is written.
    Colunas numeros;
    // The label is passed along so that a message can name the field by its caption. The results
    // wait in numeros until the common columns are in place.
    for (const NumeroDigitado& n : kNumeros)
        numeros.push_back({QLatin1String(n.coluna), numeroDigitado(e.texto(QLatin1String(n.campo)), QLatin1String(n.campo),
                                                                   QString::fromUtf8(n.rotulo))});

    GravacaoManual g;
    g.tabelaFamilia = kTabela;
    g.tipoDatasheet = e.cab.tipoDatasheet;
    g.linha = colunasComunsLinha(e, e.cab.tipoDatasheet);
    const QString comb = e.texto(QStringLiteral("cbComb_Matls"));
    g.linha.push_back({QStringLiteral("COMB_MATLS"), comb});
    g.linha.push_back({QStringLiteral("LIQUIDO_BOMBEAR"), e.texto(QStringLiteral("cbLiquido_Bombear"))});
    g.linha.insert(g.linha.end(), numeros.begin(), numeros.end());
    g.linha.push_back({QStringLiteral("OBS1"), e.texto(QStringLiteral("eObs1"))});
    // Taken from the catalogue again at save time, not from the eSentido_Rotacao text on the
    // screen.
    g.linha.push_back({QStringLiteral("SENTIDO_ROTACAO"),
                       campo(construtivos(db, e.cab.modelo, e.cab.tamanho), QStringLiteral("SENTIDO_ROTACAO"))});
    g.linha.push_back({QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("R")});
    g.linha.push_back({QStringLiteral("VALOR_ARREDONDAMENTO"), e.planilha.arredondamento.paraDouble()});

    g.familia = {
        {QStringLiteral("MATL_CORPO_HOR"), e.texto(QStringLiteral("eMatl_Corpo_Hor"))},
        {QStringLiteral("MATL_ROTOR_HOR"), e.texto(QStringLiteral("eMatl_Rotor_Hor"))},
        {QStringLiteral("MATL_EIXO_HOR"), e.texto(QStringLiteral("eMatl_Eixo_Hor"))},
    };
    for (const Bocal& b : kBocais) {
        const QString texto = e.texto(QLatin1String(b.campo));
        // Matches two of the eight nozzle fields, the suction and discharge diameters. Norm, class
        // and position are stored exactly as they stand, commas included.
        const bool diametro = QLatin1String(b.campo).contains(QLatin1String("_Diam_"));
        g.familia.push_back({QLatin1String(b.coluna), diametro ? diametroBocal(texto) : texto});
    }
    g.familia.push_back({QStringLiteral("VEDACAO_GAXETA_HOR"), QStringLiteral("M")});
    // An engine-driven set is threaded and sealed mechanically, whatever is stored.
    g.proprias = {QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("VEDACAO_GAXETA_HOR")};

    const PlanilhaManual& p = e.planilha;
    auto descricao = [&](int item) { return p.itens[std::size_t(item)].descricao; };

    Reg_Aces bomba = regDaPlanilha(p, 0, QStringLiteral("BOMBA"), descricao(0));
    // Replaces the quantity from the sheet row with the header's number of pumps; a header text
    // that is not a whole number gives "0".
    bomba.QUANTIDADE = quantidadeBombas(e.cab);
    g.escopo.push_back(bomba);

    // The engine has no sheet row of its own, since it shares the pump's, so -1 is passed in place
    // of a row index and no description is given.
    Reg_Aces motor = regDaPlanilha(p, -1, QStringLiteral("ACIONADOR"));
    // Mirrors the loop in dadosLinha(): index 0, the manufacturer, goes to CA1 and index 6, the
    // dimensions, to CA7.
    for (int i = 0; i < camposMotor().size(); ++i)
        motor.ca(i + 1) = e.texto(camposMotor()[i]);
    g.escopo.push_back(motor);

    struct Item {
        const char* caixa;
        const char* tipo;
        int linha;
        const char* ca1;
    };
    // Each entry states its sheet row explicitly, and these numbers must agree with the order of
    // plano(). The type strings must equal those compared in dadosLinha(), otherwise a saved item
    // would not tick its box on loading.
    static const Item itens[] = {
        {"cbxEscorva", "ESCORVA", 1, ""},      {"cbxCarrinho", "CARRINHO", 2, ""},
        {"cbxDesenhos", "DESENHOS", 3, "COM"}, {"cbxPintura", "PINTURA", 4, ""},
        {"cbxTestes", "TESTES E ENSAIOS", 5, "COM"},
    };
    for (const Item& i : itens) {
        // An unticked item produces no row at all, and that absence is what leaves its box clear
        // when the line is loaded.
        if (!e.marcado(QLatin1String(i.caixa)))
            continue;
        Reg_Aces r = regDaPlanilha(p, i.linha, QLatin1String(i.tipo), descricao(i.linha));
        // Assigned after regDaPlanilha(), so the table's text is what remains in CA1: "COM" for
        // drawings and tests, empty for the other three.
        r.CA1 = QLatin1String(i.ca1);
        g.escopo.push_back(r);
    }

    return g;
}

} // namespace

const Familia& familiaE()
{
    // Created on the first call, which also builds the descriptor, and shared by all callers until
    // the program ends.
    static const FamiliaDiesel f;
    return f;
}

} // namespace vortiga::manual
