// The manual-line family "S": a submersa (borehole) pump set. Its data row lives in SUBMERSA; the
// construction data of a stored line come from that row, not from the catalogue.
#include "manual/FamiliaE.h"

#include "db/Sql.h"
#include "text/Texto.h"
#include "units/Unidades.h"

namespace vortiga::manual {

namespace {

using namespace es;

// One row for the pump plus one for each of the eleven entries of kCaixas. Entry i uses sheet
// index i + 1, so the last one needs index 11; a new box needs this number raised with it.
constexpr int kItensS = 12;

// The load and the save both take the table name from here, so a line is read back from the table
// it was written to.
const QString kTabela = QStringLiteral("SUBMERSA");

// The check boxes of the scope page, in the order of their sheet rows (2 to 12), with the scope
// row kind, the description the save writes and its CA1.
struct CaixaEscopo {
    // Control name of the box and its key in the line's marks. The descriptor, inicio, reage and
    // the save must all spell it the same way.
    const char* caixa;
    // Written to ACESSORIO_PARA_BOMBA by the save and compared exactly by the load. If one is
    // changed, rows already stored no longer tick their box.
    const char* tipo;
    const char* plano;     // column B while in use
    const char* descricao; // DESCRICAO of the stored row
    // The save copies this over CA1 even when it is empty, so the table alone decides what CA1
    // holds for these rows.
    const char* ca1;
};
// The position is part of the data: plano() appends its rows in this order after the pump, while
// the load and the save use index i + 1. For example cbxCabo is entry 2, so its price sits at
// sheet index 3, the fourth row. Inserting an entry in the middle shifts all the later ones.
constexpr CaixaEscopo kCaixas[] = {
    {"cbxBrac", "BRACADEIRA", "ABRAÇADEIRA", "", ""},
    {"cbxPresilha", "PRESILHA", "PRESILHAS", "", ""},
    {"cbxCabo", "CABO", "CABO", "", ""},
    {"cbxEmenda", "EMENDA", "EMENDA", "", ""},
    {"cbxEletrodo", "ELETRODO", "ELETRODO", "", ""},
    {"cbxFio", "FIO PARA ELETRODO", "FIO PARA ELETRODO", "", ""},
    {"cbxRele", "RELE", "RELE DE NÍVEL", "", ""},
    {"cbxConjugacao", "SERVICO CONJUGACAO", "CONJUGACAO", "SERVIÇO DE CONJUGAÇÃO", ""},
    {"cbxSupMont", "SUPMONTAGEM", "SUPERVISÃO DE MONTAGEM", "", ""},
    {"cbxDesenhos", "DESENHOS", "DESENHOS", "DESENHOS", ""},
    {"cbxTestes", "TESTES E ENSAIOS", "TESTES E ENSAIOS", "TESTES E ENSAIOS", "COM"},
};

// The clamp's diameter follows its box.
const QStringList& detalhesBrac()
{
    // Built on the first call and shared afterwards. reage and the load pass the same list, so a
    // click and a stored row act on the same detail field.
    static const QStringList d{QStringLiteral("eBracDiam")};
    return d;
}

// The material fields and the catalogue's piece names that fill them.
struct Material {
    // The control, its SUBMERSA column and the catalogue piece stand together, so that the
    // reaction to a new combination, the load and the save walk one table and cannot drift apart.
    const char* campo;
    const char* coluna;
    // Compared for exact equality with the piece name the catalogue returns; a different spacing
    // or abbreviation leaves the field untouched.
    const char* peca;
};
// Pump and motor both have a bearing bush, so the piece names must stay distinct: "BUCHA MANCAL"
// fills the pump's field and "BUCHA M MOTOR" the motor's.
constexpr Material kMateriais[] = {
    {"eMatl_Corpo_Bomba_Subsa", "MATL_CORPO_BOMBA_SUBSA", "CORPO BOMBA"},
    {"eMatl_Rotor_Bomba_Subsa", "MATL_ROTOR_BOMBA_SUBSA", "ROTOR"},
    {"eMatl_Difusor_Subsa", "MATL_DIFUSOR_SUBSA", "DIFUSOR"},
    {"eMatl_Eixo_Bomba_Subsa", "MATL_EIXO_BOMBA_SUBSA", "EIXO BOMBA"},
    {"eMatl_Bucha_Mancal_Subsa", "MATL_BUCHA_MANCAL_SUBSA", "BUCHA MANCAL"},
    {"eMatl_Luva_Mancal_Subsa", "MATL_LUVA_MANCAL_SUBSA", "LUVA MANCAL"},
    {"eMatl_Corpo_Motor_Subsa", "MATL_CORPO_MOTOR_SUBSA", "CORPO DO MOTOR"},
    {"eMatl_Camisa_Estator_Subsa", "MATL_CAMISA_ESTATOR_SUBSA", "CAMISA ESTATOR"},
    {"eMatl_Eixo_Motor_Subsa", "MATL_EIXO_MOTOR_SUBSA", "EIXO MOTOR"},
    {"eMatl_Bucha_Mancal_Motor_Subsa", "MATL_BUCHA_MANCAL_MOTOR_SUBSA", "BUCHA M MOTOR"},
    {"eMatl_Mancal_Axial_Motor_Subsa", "MATL_MANCAL_AXIAL_MOTOR_SUBSA", "MANCAL AXIAL"},
};

// Text fields of the SUBMERSA row besides the materials.
constexpr std::pair<const char*, const char*> kTextosSubmersa[] = {
    {"eTensao_Operacao_Subsa", "TENSAO_OPERACAO_SUBSA"},
    {"eMetodo_Partida_Subsa", "METODO_PARTIDA_SUBSA"},
    {"eEnrolamento_Subsa", "ENROLAMENTO_SUBSA"},
    {"eDiam_Min_Poco_Subsa", "DIAM_MIN_POCO_SUBSA"},
    {"eDiam_Boca_Rosqueada_Subsa", "DIAM_BOCA_ROSQUEADA_SUBSA"},
    {"eDiam_Max_Conj_Subsa", "DIAM_MAX_CONJ_SUBSA"},
};

// Typed numbers of LINHA_PROPOSTA with the captions that name them.
struct NumeroDigitado {
    // Used for both number tables. The caption may hold accents and is decoded as UTF-8, while the
    // control and column names are read as Latin-1 and stay ASCII.
    const char* campo;
    const char* rotulo;
    const char* coluna;
};
// These columns belong to LINHA_PROPOSTA. A number that belongs to the pump set's own table goes
// into kNumerosSubmersa instead, because the save sends the two lists to different rows.
constexpr NumeroDigitado kNumerosLinha[] = {
    {"eTemperatura_Operacao", "Temperatura", "TEMPERATURA_OPERACAO"},
    {"ePeso_Especifico", "Peso Específico", "PESO_ESPECIFICO"},
    {"eViscosidade", "Viscosidade", "VISCOSIDADE"},
    {"eVazao_Nominal", "Vazão", "VAZAO_NOMINAL"},
    {"eAltura_Manometrica_Total", "AMT", "ALTURA_MANOMETRICA_TOTAL"},
    {"eRotacao_Nominal", "Rotação", "ROTACAO_NOMINAL"},
    {"eNpsh_Requerido", "NPSH Req", "NPSH_REQUERIDO"},
    {"eRendimento_Nominal", "Rendimento", "RENDIMENTO_NOMINAL"},
    {"ePotencia_Absorvida_Nominal", "Potência Absorvida", "POTENCIA_ABSORVIDA_NOMINAL"},
    {"eMotor_Recomendado", "Motor  Recomendado", "MOTOR_RECOMENDADO"},
};
// These are checked as numbers when saved, but the load puts them back on the screen as plain text
// from the same columns.
constexpr NumeroDigitado kNumerosSubmersa[] = {
    {"eDiam_Rotor_Projeto", "Diâm. Rotor Projeto", "DIAM_ROTOR_PROJETO"},
    {"eCompr_Tot_Grupo_Subsa", "Comprimento do Grupo", "COMPR_TOT_GRUPO_SUBSA"},
};

// Limits the field to 20 characters and asks for capitals. That covers typing; texts that reage
// copies from the catalogue are put in capitals by the save itself.
Controle material(const char* nome, const char* rotulo, int coluna)
{
    Controle c = edit(nome, rotulo, "", "", coluna);
    c.maxLen = 20;
    c.maiusculas = true;
    return c;
}

// A heading inside a page: a control of kind Rotulo with a text and a page column, and no value
// that the save or the load reads.
Controle titulo(const char* nome, const char* texto, int coluna)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = TipoControle::Rotulo;
    c.rotulo = QString::fromUtf8(texto);
    c.colunaPagina = coluna;
    return c;
}

// Builds the static description of the editor. It holds no line data, so the constructor runs it
// once and the result serves every line.
Descritor criaDescritor()
{
    Descritor d;
    d.letra = QLatin1Char('S');
    d.nomeForma = QStringLiteral("TfPropSimplesS");
    d.nomePaginas = QStringLiteral("pcSubmersa");
    d.titulo = QStringLiteral("Conjunto Moto-Bomba Submersa");
    d.botaoFatorDesc = QStringLiteral("Button1");

    // Prepared before the page because its length limit and unit are set after combo() returns,
    // and the page's list takes a copy.
    Controle frequencia = combo("cbFrequencia", TipoControle::Combo, "Frequência", {QStringLiteral("50"), QStringLiteral("60")},
                                true, false, 1);
    frequencia.maxLen = 20;
    frequencia.unidade = QStringLiteral("Hz");

    // The last two initialisers name controls of the page itself, so renaming one of those
    // controls means renaming it here too. The same holds for the materials and construction
    // pages.
    Pagina performance{QStringLiteral("tsPerformance"), QStringLiteral("Performance"), {}, QStringLiteral("cbLiquido_Bombear"),
                       QStringLiteral("eObs1")};
    performance.controles = {
        combo("cbLiquido_Bombear", TipoControle::Combo, "Líquido", {}, true),
        edit("eVazao_Nominal", "Vazão", "m3/h", "lblQ1"),
        edit("eAltura_Manometrica_Total", "AMT", "mca", "lblH1"),
        edit("eNpsh_Requerido", "NPSH Req", "m", "lblH2"),
        edit("eRendimento_Nominal", "Rendimento", "%"),
        edit("eDiam_Rotor_Projeto", "Diâm. Rotor Projeto", "mm", "lblL1"),
        edit("eTemperatura_Operacao", "Temperatura", kUnidadeTemperatura),
        edit("ePeso_Especifico", "Peso Específico", "kg/dm3", "lblPE1", 1),
        edit("eRotacao_Nominal", "Rotação", "rpm", "", 1),
        edit("eViscosidade", "Viscosidade", "cSt", "", 1),
        edit("ePotencia_Absorvida_Nominal", "Potência Absorvida", "CV", "lblP1", 1),
        edit("eMotor_Recomendado", "Motor  Recomendado", "CV", "lblP2", 1),
        frequencia,
        edit("eObs1", "Observação"),
    };

    Pagina materiais{QStringLiteral("tsMateriais"), QStringLiteral("Materiais"), {}, QStringLiteral("cbComb_Matls"),
                     QStringLiteral("eMatl_Mancal_Axial_Motor_Subsa")};
    // The last argument of each helper is the page column: 0 for the pump, 1 for the motor. Each
    // heading stands before the fields of its column, so a new material belongs after the right
    // heading and with the same column number.
    materiais.controles = {
        combo("cbComb_Matls", TipoControle::Combo, "Variação", {}, true, true),
        titulo("lblMateriaisBomba", "Materiais Bomba", 0),
        material("eMatl_Corpo_Bomba_Subsa", "Corpos", 0),
        material("eMatl_Rotor_Bomba_Subsa", "Rotores", 0),
        material("eMatl_Difusor_Subsa", "Difusores", 0),
        material("eMatl_Eixo_Bomba_Subsa", "Eixo", 0),
        material("eMatl_Bucha_Mancal_Subsa", "Bucha do Mancal", 0),
        material("eMatl_Luva_Mancal_Subsa", "Luva do Mancal", 0),
        titulo("lblMateriaisMotor", "Materiais Motor", 1),
        material("eMatl_Corpo_Motor_Subsa", "Corpo", 1),
        material("eMatl_Camisa_Estator_Subsa", "Camisa do Estator", 1),
        material("eMatl_Eixo_Motor_Subsa", "Eixo", 1),
        material("eMatl_Bucha_Mancal_Motor_Subsa", "Bucha do Mancal", 1),
        material("eMatl_Mancal_Axial_Motor_Subsa", "Mancal Axial", 1),
    };

    Pagina construtivos{QStringLiteral("tsConstrutivos"), QStringLiteral("Construtivos"), {},
                        QStringLiteral("eTensao_Operacao_Subsa"), QStringLiteral("eMetodo_Partida_Subsa")};
    // fixo() is called with no unit, so the two lengths in millimetres are made as locals, given
    // their unit, and then copied into the list.
    Controle maxConj = fixo("eDiam_Max_Conj_Subsa", "Diâmetro Máximo do Grupo");
    maxConj.unidade = QStringLiteral("mm");
    Controle compr = fixo("eCompr_Tot_Grupo_Subsa", "Comprimento do Grupo");
    compr.unidade = QStringLiteral("mm");
    construtivos.controles = {
        fixo("eDiam_Boca_Rosqueada_Subsa", "Diâm. Boca Recalque"),
        maxConj,
        fixo("eDiam_Min_Poco_Subsa", "Diâmetro Mínimo do Poço"),
        compr,
        edit("eTensao_Operacao_Subsa", "Tensão de Operação", "", "", 1),
        edit("eEnrolamento_Subsa", "Enrolamento", "", "", 1),
        edit("eMetodo_Partida_Subsa", "Método de Partida", "", "", 1),
    };

    Pagina escopo{QStringLiteral("tsEscopo"), QStringLiteral("Escopo de Fornecimento"), {}, {}, {}};
    // The pump and motor boxes are made with caixaFixa and are not in kCaixas: inicio ticks them
    // and reage does nothing for them. Each of the other boxes here needs an entry in kCaixas, or
    // its tick would reach neither the sheet nor the save.
    escopo.controles = {
        caixaFixa("cbxBomba", "Bomba"),
        caixaFixa("cbxMotor", "Motor"),
        caixa("cbxBrac", "Abraçadeira", true),
        edit("eBracDiam", "Diâmetro"),
        caixa("cbxPresilha", "Presilhas de Fixação", true),
        caixa("cbxCabo", "Cabo Adicional", true),
        caixa("cbxEmenda", "Emenda para Cabo", true),
        caixa("cbxEletrodo", "Eletrodo de Contato", true),
        caixa("cbxFio", "Fio para Eletrodo", true),
        caixa("cbxRele", "Rele de Nível", true, 1),
        caixa("cbxConjugacao", "Conjugação", true, 1),
        caixa("cbxSupMont", "Supervisão de Montagem", true, 1),
        caixa("cbxDesenhos", "Desenhos", true, 1),
        caixa("cbxTestes", "Testes", true, 1),
    };

    // The pages are copied, so each has to be complete before this assignment; later changes to
    // the locals would not reach the descriptor.
    d.paginas = {performance, materiais, construtivos, escopo};
    return d;
}

// Exact search through kCaixas. It is also true for cbxBrac, which is why reage tests that name
// first: the general branch would tick the box without touching its diameter field.
bool ehCaixaEscopo(const QString& nome)
{
    for (const CaixaEscopo& c : kCaixas)
        if (nome == QLatin1String(c.caixa))
            return true;
    return false;
}

// Holds nothing but the descriptor. Everything about a line travels in EstadoLinha, which is what
// allows a single const instance to serve all callers.
class FamiliaSubmersa : public Familia {
public:
    FamiliaSubmersa() : d_(criaDescritor()) {}

    const Descritor& descritor() const override { return d_; }
    int itens() const override { return kItensS; }

    // Order matters: inicio creates the sheet and the marks, the catalogue fills the construction
    // fields, the sheet is formatted and given the proposal's charges, and alteraPlan comes last,
    // when the state it works on is complete.
    EstadoLinha nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const override
    {
        EstadoLinha e = inicio(db, cab);
        construtivosVar(db, e);
        // True for a line not stored yet, false for one that exists; the load passes false in
        // every case.
        e.planilha.formata(!cab.linhaExiste);
        encargosDaProposta(db, cab, e.planilha);
        alteraPlan(e);
        return e;
    }

    EstadoLinha carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const override
    {
        // No catalogue construction row: a stored line shows what SUBMERSA holds.
        EstadoLinha e = inicio(db, cab);
        e.planilha.formata(false);
        dadosLinha(db, e);
        alteraPlan(e);
        return e;
    }

    // Called with the name of the control that changed, after its new value is already in e. A
    // name matching no branch leaves the state as it is.
    void reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const override
    {
        if (controle == QLatin1String("cbComb_Matls")) {
            const QString comb = e.texto(QStringLiteral("cbComb_Matls"));
            // Pieces are matched by name. A piece the table does not know is ignored, and a field
            // whose piece is missing from the combination keeps its present text, so switching
            // combinations does not clear fields first.
            for (const auto& [peca, nome] : materiais(db, e.cab.modelo, comb))
                for (const Material& m : kMateriais)
                    if (peca == QLatin1String(m.peca))
                        e.textos[QLatin1String(m.campo)] = nome;
        } else if (controle == QLatin1String("cbxBrac")) {
            // Passes the box's own mark back together with its detail list, which is how the
            // diameter field comes to follow the box. The sheet plan is redone afterwards because
            // the row may have come into or gone out of use.
            e.marca(controle, e.marcado(controle), detalhesBrac());
            alteraPlan(e);
        } else if (ehCaixaEscopo(controle)) {
            e.marca(controle, e.marcado(controle));
            alteraPlan(e);
        } else if (controle == QLatin1String("TabSheet5")) {
            alteraPlan(e);
        }
    }

    // Returns twelve rows whatever is ticked. An unticked box gives a row with emUso false instead
    // of no row, since dropping it would move the later rows away from the indexes the load and
    // the save use.
    std::vector<LinhaPlano> plano(const EstadoLinha& e) const override
    {
        std::vector<LinhaPlano> plano;
        LinhaPlano bomba;
        bomba.descricao = QStringLiteral("BOMBA + MOTOR");
        bomba.emUso = true;
        bomba.chave = QStringLiteral("BOMBA");
        bomba.controle = QStringLiteral("cbxBomba");
        plano.push_back(bomba);
        for (const CaixaEscopo& c : kCaixas) {
            LinhaPlano l;
            l.descricao = QString::fromUtf8(c.plano);
            l.chave = QLatin1String(c.tipo);
            l.controle = QLatin1String(c.caixa);
            l.emUso = e.marcado(l.controle);
            // Only the drawings row is marked as a single unit; for the other rows the comparison
            // gives false.
            l.umaUnidade = QLatin1String(c.tipo) == QLatin1String("DESENHOS");
            plano.push_back(l);
        }
        return plano;
    }

    // No box is tested first, because the pump and its motor are part of every line of this family
    // and inicio ticks them.
    void pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const override
    {
        precoBomba(db, e);
    }

    GravacaoManual gravacao(const QSqlDatabase& db, const EstadoLinha& e) const override;

private:
    // The common start of a new and a stored line. It makes the sheet with its twelve rows, which
    // the later steps index without checking, and gives every box a mark.
    EstadoLinha inicio(const QSqlDatabase& db, const CabecalhoLinha& cab) const
    {
        EstadoLinha e;
        e.cab = cab;
        e.planilha = PlanilhaManual(kItensS);
        rotulosUnidades(db, e, rotulosBomba());
        listasBomba(db, e);
        e.marcas[QStringLiteral("cbxBomba")] = true;
        e.marcas[QStringLiteral("cbxMotor")] = true;
        // Every box gets an explicit unticked entry, so each name the plan and the save ask for is
        // already present.
        for (const CaixaEscopo& c : kCaixas)
            e.marcas[QLatin1String(c.caixa)] = false;
        // The clamp's diameter is enabled when the editor is shown, whatever its box says; the
        // first change of the box sets it.
        return e;
    }

    // Only nova calls this. A stored line must show what was saved with it, so running it on load
    // would replace the saved dimensions with today's catalogue values.
    static void construtivosVar(const QSqlDatabase& db, EstadoLinha& e)
    {
        const std::optional<QSqlRecord> c = construtivos(db, e.cab.modelo, e.cab.tamanho);
        e.textos[QStringLiteral("eDiam_Boca_Rosqueada_Subsa")] = campo(c, QStringLiteral("DIAM_BOCA_ROSQUEADA"));
        // The catalogue's column name differs from the stored one: this field is read from
        // COMPRIM_TOTAL_CON here, but saved to and loaded from COMPR_TOT_GRUPO_SUBSA.
        e.textos[QStringLiteral("eCompr_Tot_Grupo_Subsa")] = campo(c, QStringLiteral("COMPRIM_TOTAL_CON"));
        e.textos[QStringLiteral("eDiam_Max_Conj_Subsa")] = campo(c, QStringLiteral("DIA_MAX_CONJUNTO"));
        e.textos[QStringLiteral("eDiam_Min_Poco_Subsa")] = campo(c, QStringLiteral("DIAM_MIN_POCO"));
    }

    // Fills the state from three sources: the LINHA_PROPOSTA row, the SUBMERSA row and the scope
    // rows. The first two can each be missing independently of the other.
    void dadosLinha(const QSqlDatabase& db, EstadoLinha& e) const
    {
        const std::optional<QSqlRecord> l = linhaGravada(db, e.cab);
        const std::optional<QSqlRecord> s = familiaGravada(db, e.cab, kTabela);
        // Records whether a SUBMERSA row was found, since the line row may exist without it.
        e.familiaExiste = s.has_value();

        carregaDuty(e, l,
                    {{"cbFrequencia", "FREQUENCIA"},
                     {"eNpsh_Requerido", "NPSH_REQUERIDO"},
                     {"eRendimento_Nominal", "RENDIMENTO_NOMINAL"},
                     {"ePotencia_Absorvida_Nominal", "POTENCIA_ABSORVIDA_NOMINAL"}});

        // Reads back through the tables the save writes with, so a field added to one of them is
        // stored and shown again without further code.
        for (const auto& [nome, coluna] : kTextosSubmersa)
            e.textos[QLatin1String(nome)] = campo(s, QLatin1String(coluna));
        for (const Material& m : kMateriais)
            e.textos[QLatin1String(m.campo)] = campo(s, QLatin1String(m.coluna));
        for (const NumeroDigitado& n : kNumerosSubmersa)
            e.textos[QLatin1String(n.campo)] = campo(s, QLatin1String(n.coluna));

        // The sheet is formatted first, then receives the proposal's charges, and the line's own
        // rounding value is set last, so the earlier steps cannot replace it.
        e.planilha.formata(false);
        encargosDaProposta(db, e.cab, e.planilha);
        // The record is dereferenced below, so the rounding is read only when the line row exists;
        // otherwise the sheet keeps the value it had.
        if (l)
            e.planilha.arredondamento =
                arredondamentoGravado(*l, e.cab);

        // Scope rows: every box unticked first (the clamp's diameter keeps its state until its
        // box changes), then each stored row ticks its box and fills its sheet row. The "MOTOR"
        // row is not read.
        for (const CaixaEscopo& c : kCaixas)
            e.marcas[QLatin1String(c.caixa)] = false;
        // The stored kind, not the order of the rows, decides where a row goes. Kinds that are
        // neither BOMBA nor in kCaixas pass through without effect.
        for (const QSqlRecord& r : escopoGravado(db, e.cab)) {
            const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
            if (tipo == QLatin1String("BOMBA")) {
                itemDoEscopo(r, e.planilha, 0);
                continue;
            }
            // The position found gives the sheet index: a "RELE" row matches entry 6 and fills
            // index 7, the eighth row. It must stay the same i + 1 as in the save, or prices would
            // move to another accessory when a line is reopened.
            for (int i = 0; i < int(std::size(kCaixas)); ++i) {
                const CaixaEscopo& c = kCaixas[i];
                if (tipo != QLatin1String(c.tipo))
                    continue;
                const QString caixa = QLatin1String(c.caixa);
                // The clamp is the one box with a detail. It is ticked together with its detail
                // list first, then the diameter is taken from CA2, the field the save puts it in.
                if (caixa == QLatin1String("cbxBrac")) {
                    e.marca(caixa, true, detalhesBrac());
                    e.textos[QStringLiteral("eBracDiam")] = campo(r, QStringLiteral("CA2"));
                } else {
                    e.marca(caixa, true);
                }
                itemDoEscopo(r, e.planilha, i + 1);
            }
        }
    }

    // Set in the constructor and not changed by any method, so the reference that descritor()
    // returns stays valid as long as the object.
    Descritor d_;
};

// Gathers the line row, the SUBMERSA row and the scope rows in memory and returns them. It changes
// neither the state nor the database.
GravacaoManual FamiliaSubmersa::gravacao(const QSqlDatabase& db, const EstadoLinha& e) const
{
    validaCabecalho(e);
    // Every typed number is read before anything is written.
    Colunas numerosLinha;
    // The numbers are collected in their own list, so that reading them first does not dictate
    // where they stand in the row; they are inserted after the text columns below.
    for (const NumeroDigitado& n : kNumerosLinha)
        numerosLinha.push_back({QLatin1String(n.coluna), numeroDigitado(e.texto(QLatin1String(n.campo)),
                                                                        QLatin1String(n.campo), QString::fromUtf8(n.rotulo))});
    Colunas numerosSubmersa;
    for (const NumeroDigitado& n : kNumerosSubmersa)
        numerosSubmersa.push_back({QLatin1String(n.coluna), numeroDigitado(e.texto(QLatin1String(n.campo)),
                                                                           QLatin1String(n.campo), QString::fromUtf8(n.rotulo))});
    const QString frequencia = frequenciaDigitada(e);

    GravacaoManual g;
    g.tabelaFamilia = kTabela;
    g.tipoDatasheet = QStringLiteral("S");
    // This assigns the whole list instead of adding to it, so it has to precede every push_back on
    // g.linha; columns added earlier would be lost.
    g.linha = colunasComunsLinha(e, QStringLiteral("S"));
    const QString comb = e.texto(QStringLiteral("cbComb_Matls"));
    g.linha.push_back({QStringLiteral("COMB_MATLS"), comb});
    g.linha.push_back({QStringLiteral("FREQUENCIA"), frequencia});
    g.linha.push_back({QStringLiteral("LIQUIDO_BOMBEAR"), e.texto(QStringLiteral("cbLiquido_Bombear"))});
    g.linha.insert(g.linha.end(), numerosLinha.begin(), numerosLinha.end());
    g.linha.push_back({QStringLiteral("OBS1"), e.texto(QStringLiteral("eObs1"))});
    g.linha.push_back({QStringLiteral("VALOR_ARREDONDAMENTO"), e.planilha.arredondamento.paraDouble()});

    for (const auto& [nome, coluna] : kTextosSubmersa)
        g.familia.push_back({QLatin1String(coluna), e.texto(QLatin1String(nome))});
    // Capitals are applied here again because a material may come from the catalogue and not from
    // the keyboard, where the control's own setting would act.
    for (const Material& m : kMateriais)
        g.familia.push_back({QLatin1String(m.coluna), e.texto(QLatin1String(m.campo)).toUpper()});
    g.familia.insert(g.familia.end(), numerosSubmersa.begin(), numerosSubmersa.end());

    const PlanilhaManual& p = e.planilha;
    Reg_Aces bomba = regDaPlanilha(p, 0, QStringLiteral("BOMBA"));
    // The quantity comes from the line's header and replaces the one regDaPlanilha set for the
    // row.
    bomba.QUANTIDADE = quantidadeBombas(e.cab);
    g.escopo.push_back(bomba);

    // The motor of the set is priced with the pump: the row carries the quantity of sheet row 1.
    Reg_Aces motor = regDaPlanilha(p, -1, QStringLiteral("MOTOR"));
    // front() needs at least one sheet row, which inicio guarantees by building twelve. Unlike the
    // pump row above, which takes its quantity from the header, this one copies the sheet's
    // quantity.
    motor.QUANTIDADE = p.itens.front().quantidade.textoCurto();
    g.escopo.push_back(motor);

    // Rows go out in table order, so the stored order does not depend on the order in which the
    // boxes were ticked. An unticked box writes no row, which is also how the load knows to leave
    // it unticked.
    for (int i = 0; i < int(std::size(kCaixas)); ++i) {
        const CaixaEscopo& c = kCaixas[i];
        if (!e.marcado(QLatin1String(c.caixa)))
            continue;
        Reg_Aces r = regDaPlanilha(p, i + 1, QLatin1String(c.tipo), QString::fromUtf8(c.descricao));
        // Replaces whatever CA1 the sheet row had. With the present table the tests row gets "COM"
        // and the others an empty text.
        r.CA1 = QLatin1String(c.ca1);
        // Counterpart of the load, which reads the diameter from CA2 of the BRACADEIRA row.
        if (QLatin1String(c.caixa) == QLatin1String("cbxBrac"))
            r.CA2 = e.texto(QStringLiteral("eBracDiam"));
        g.escopo.push_back(r);
    }

    return g;
}

} // namespace

// The object is built on the first call, and C++ makes that initialisation happen once even with
// several threads. The reference stays good until the program ends, and callers must not delete
// it.
const Familia& familiaS()
{
    static const FamiliaSubmersa f;
    return f;
}

} // namespace vortiga::manual
