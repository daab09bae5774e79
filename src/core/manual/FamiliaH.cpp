// The manual-line family "H": load, reactions, scope rows and price lookup of the horizontal-pump
// editor. The save is in FamiliaHGravacao.cpp, the screen in FamiliaHDescritor.cpp.
#include "manual/FamiliaH.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "manual/Comum.h"
#include "manual/Gravacao.h"
#include "text/Texto.h"

namespace vortiga::manual {

namespace {

// Choice 0 of this group is flanged and 1 is threaded; the load derives it from ROSCADA_FLANGEADA.
const QString kRoscada = QStringLiteral("rgRoscada_Flangeada");
// Choice 0 is packing (GAXETA) and 1 is the mechanical seal. Reactions, plan and load all compare
// against these numbers.
const QString kVedacao = QStringLiteral("rgVedacao");

// Sets a combo that selects by item: the text when it is one of `itens`, else nothing.
void seleciona(EstadoLinha& e, const QString& combo, const QString& valor, const QStringList& itens)
{
    // The match is exact, so a stored text that is no longer an item, or an empty one, leaves the
    // combo without a choice instead of showing a value the list does not offer.
    e.textos[combo] = itens.contains(valor) ? valor : QString();
}

const QStringList& posicoes()
{
    // Serves both nozzles, for the catalogue's values as well as for the stored ones.
    static const QStringList p{QStringLiteral("HORIZONTAL"), QStringLiteral("VERTICAL")};
    return p;
}

const QStringList& tiposBase()
{
    // The same three words are the keys of the base codes in pesquisaUPK(); a type added here
    // needs a code there, or its price search runs without the type condition.
    static const QStringList t{QStringLiteral("DOBRADA"), QStringLiteral("ESTRUTURAL"), QStringLiteral("LEVE")};
    return t;
}

// The scope boxes a stored line's load resets (the pump box stays ticked).
const char* const kCaixasEscopo[] = {"cbxCamaraRefr", "cbxMotor",          "cbxBase",    "cbxLuva",     "cbxConjugacao",
                                     "cbxManometro",  "cbxManovacuometro", "cbxPintura", "cbxDesenhos", "cbxTestes"};

// Construction data shown read-only, every time the editor opens.
void cargaConstrutivosFix(EstadoLinha& e, const std::optional<QSqlRecord>& c)
{
    // Runs for new and stored lines alike, so these values follow today's catalogue and not the
    // time the line was saved.
    construtivosFixos(e, c);
}

// Nozzles of a new line from the catalogue.
void cargaConstrutivosVar(EstadoLinha& e, const std::optional<QSqlRecord>& c)
{
    // monta() has already set the radio to 0, so this call reads the _CON columns, the same ones
    // used below. It must not run before that choice exists.
    cargaFlangeH(e, c);
    // Diameters and positions have a single catalogue column each, so unlike norm and class they
    // do not depend on the threaded or flanged choice.
    e.textos[QStringLiteral("eFlange_Succao_Diam_Hor")] = campo(c, QStringLiteral("FLANGE_SUCCAO_DN1"));
    e.textos[QStringLiteral("eFlange_Succao_Norma_Hor")] = campo(c, QStringLiteral("FLANGE_SUCCAO_NORMA_CON"));
    e.textos[QStringLiteral("eFlange_Succao_Classe_Hor")] = campo(c, QStringLiteral("FLANGE_SUCCAO_CLASSE_CON"));
    seleciona(e, QStringLiteral("cbFlange_Succao_Posicao_Hor"), campo(c, QStringLiteral("FLANGE_SUCCAO_POSICAO_CON")),
              posicoes());
    e.textos[QStringLiteral("eFlange_Descarga_Diam_Hor")] = campo(c, QStringLiteral("FLANGE_DESCARGA_DN2"));
    e.textos[QStringLiteral("eFlange_Descarga_Norma_Hor")] = campo(c, QStringLiteral("FLANGE_DESCARGA_NORMA_CON"));
    e.textos[QStringLiteral("eFlange_Descarga_Classe_Hor")] = campo(c, QStringLiteral("FLANGE_DESCARGA_CLASSE_CON"));
    seleciona(e, QStringLiteral("cbFlange_Descarga_Posicao_Hor"),
              campo(c, QStringLiteral("FLANGE_DESCARGA_POSICAO_CON")), posicoes());
}

// A scope box ticked by the load: its click handler runs only when its state changes.
void marcaCarga(EstadoLinha& e, const QString& caixa, const QStringList& detalhes = {})
{
    // A second scope row of the same kind finds the box ticked and skips marca(); its attributes
    // and its sheet row are still applied by the caller.
    if (!e.marcado(caixa))
        e.marca(caixa, true, detalhes);
}

// The radio of the shaft seal set by the load: its click handler runs when the item changes.
void vedacaoCarga(EstadoLinha& e, int item)
{
    // Returning early matters because vedacaoH() clears the fields of the other seal: a row that
    // confirms the current choice must not trigger it.
    if (e.escolha(kVedacao) == item)
        return;
    // The choice has to be stored first, since vedacaoH() reads it from the state and takes no
    // argument for it.
    e.escolhas[kVedacao] = item;
    vedacaoH(e);
}

} // namespace

// ---------------------------------------------------------------------------------------------

const QStringList& FamiliaH::detalhesMotor()
{
    // Fields that follow the driver's box. The load names each one on its own, so their order here
    // is not tied to the CA numbers, unlike the valve's lists.
    static const QStringList d{QStringLiteral("cbMotMarca"), QStringLiteral("cbMotCarcaca"), QStringLiteral("cbMotForma"),
                               QStringLiteral("cbMotProt"),  QStringLiteral("cbMotIso"),     QStringLiteral("cbMotTensao"),
                               QStringLiteral("cbMotRotac"), QStringLiteral("cbMotPint")};
    return d;
}

const QStringList& FamiliaH::detalhesBase()
{
    static const QStringList d{QStringLiteral("cbBasTipo")};
    return d;
}

const QStringList& FamiliaH::detalhesLuva()
{
    // cbLuvMatProt is among them although it also decides the separate PROTETOR row in plano().
    static const QStringList d{QStringLiteral("cbLuvTipo"), QStringLiteral("cbLuvFabr"), QStringLiteral("cbLuvMod"),
                               QStringLiteral("cbLuvMatProt")};
    return d;
}

void cargaFlangeH(EstadoLinha& e, const std::optional<QSqlRecord>& c)
{
    // The column suffix follows the radio: choice 1 reads FLANGE_SUCCAO_NORMA_ACO and its
    // companions, choice 0 the _CON ones. All four texts are overwritten, including typed ones,
    // and without a catalogue row they become empty.
    const QString fim = e.escolha(kRoscada) == 1 ? QStringLiteral("_ACO") : QStringLiteral("_CON");
    e.textos[QStringLiteral("eFlange_Succao_Norma_Hor")] = campo(c, QStringLiteral("FLANGE_SUCCAO_NORMA") + fim);
    e.textos[QStringLiteral("eFlange_Succao_Classe_Hor")] = campo(c, QStringLiteral("FLANGE_SUCCAO_CLASSE") + fim);
    e.textos[QStringLiteral("eFlange_Descarga_Norma_Hor")] = campo(c, QStringLiteral("FLANGE_DESCARGA_NORMA") + fim);
    e.textos[QStringLiteral("eFlange_Descarga_Classe_Hor")] = campo(c, QStringLiteral("FLANGE_DESCARGA_CLASSE") + fim);
}

void vedacaoH(EstadoLinha& e)
{
    // Keeps the two seals exclusive: the fields of the one not chosen are emptied and disabled.
    // The emptying matters beyond the screen, because plano() counts the seal plan row as used
    // while cbSelPlanoSel has text, and pesquisaUPK() prices row 8 from the same text.
    const QString gaxeta = QStringLiteral("cbGaxMat");
    const QStringList selo{QStringLiteral("cbSelFabr"), QStringLiteral("cbSelPlanoSel")};
    if (e.escolha(kVedacao) == 1) {
        for (const QString& s : selo)
            e.desabilitados.remove(s);
        e.textos[gaxeta].clear();
        e.desabilitados.insert(gaxeta);
    } else {
        for (const QString& s : selo) {
            e.textos[s].clear();
            e.desabilitados.insert(s);
        }
        e.desabilitados.remove(gaxeta);
    }
}

FamiliaH::FamiliaH() : d_(descritorH()) {}

// Common path of nova() and carrega(), steered by cab.linhaExiste. The order counts: radio choices
// before the nozzles that depend on them, the sheet before the stored rows that fill it, and the
// plan last.
EstadoLinha FamiliaH::monta(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    EstadoLinha e;
    e.cab = cab;
    rotulosUnidades(db, e, rotulosBomba());
    listasBomba(db, e);
    // Liquid and combination start without a choice; for a stored line the values are brought in
    // later by cargaDadosLinha().
    e.textos[QStringLiteral("cbLiquido_Bombear")].clear();
    e.textos[QStringLiteral("cbComb_Matls")].clear();
    // What the form stores: the radio groups on their first item, the pump in scope.
    e.escolhas[kRoscada] = 0;
    e.escolhas[kVedacao] = 0;
    e.marcas[QStringLiteral("cbxBomba")] = true;
    for (const char* c : kCaixasEscopo)
        e.marcas[QLatin1String(c)] = false;

    // Read once and handed to each step that needs it; cargaDadosLinha() uses it again for
    // threaded lines.
    const std::optional<QSqlRecord> construcao = construtivos(db, cab.modelo, cab.tamanho);
    // A stored line takes its nozzles from its HORIZONTAL row instead, so the catalogue's are not
    // loaded for it.
    if (!cab.linhaExiste)
        cargaConstrutivosVar(e, construcao);
    cargaConstrutivosFix(e, construcao);
    e.planilha = PlanilhaManual(kItens);
    e.planilha.formata(!cab.linhaExiste);
    encargosDaProposta(db, cab, e.planilha);
    // Comes after the sheet has been created and the marks reset, because it writes into both.
    if (cab.linhaExiste)
        cargaDadosLinha(db, e, construcao);
    alteraPlan(e);
    return e;
}

EstadoLinha FamiliaH::nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    // Works on a copy with the flag forced off, so even the header of a stored line gives a fresh
    // one with catalogue nozzles.
    CabecalhoLinha c = cab;
    c.linhaExiste = false;
    return monta(db, c);
}

EstadoLinha FamiliaH::carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    // A header without a stored line gives the same result as nova(), since monta() tests the flag
    // itself.
    return monta(db, cab);
}

void FamiliaH::cargaDadosLinha(const QSqlDatabase& db, EstadoLinha& e, const std::optional<QSqlRecord>& construcao) const
{
    // Lays the stored line over the defaults of monta(): duty data, family row, threaded choice,
    // charges and finally the scope rows. Either of these two records can be absent, and the steps
    // below allow for that.
    const std::optional<QSqlRecord> lp = linhaGravada(db, e.cab);
    const std::optional<QSqlRecord> hor = familiaGravada(db, e.cab, QStringLiteral("HORIZONTAL"));
    // A row without a proposal number does not count as existing, which is stricter than the
    // valve's load, where any row is enough.
    e.familiaExiste = hor && !campo(hor, QStringLiteral("NUM_PROPOSTA")).isEmpty();

    carregaDuty(e, lp,
                {{"cbFrequencia", "FREQUENCIA"},
                 {"eNpsh_Requerido", "NPSH_REQUERIDO"},
                 {"eRendimento_Nominal", "RENDIMENTO_NOMINAL"},
                 {"ePotencia_Absorvida_Nominal", "POTENCIA_ABSORVIDA_NOMINAL"}});

    // Control and column of each family text. Norms and classes are among them, so this copy has
    // to come before the threaded case below, which may replace them.
    const std::pair<const char*, const char*> familia[] = {
        {"eRotor_Dia_Proj_Int_Hor", "ROTOR_DIA_PROJ_INT_HOR"},
        {"eRotor_Dia_Proj_Ext_Hor", "ROTOR_DIA_PROJ_EXT_HOR"},
        {"eMatl_Corpo_Hor", "MATL_CORPO_HOR"},
        {"eMatl_Rotor_Hor", "MATL_ROTOR_HOR"},
        {"eMatl_Eixo_Hor", "MATL_EIXO_HOR"},
        {"eMatl_Luva_Protetora_Eixo_Hor", "MATL_LUVA_PROTETORA_EIXO_HOR"},
        {"eMatl_Anel_Desgaste_Corpo_Hor", "MATL_ANEL_DESGASTE_CORPO_HOR"},
        {"eMatl_Anel_Desgaste_Rotor_Hor", "MATL_ANEL_DESGASTE_ROTOR_HOR"},
        {"eFlange_Succao_Diam_Hor", "FLANGE_SUCCAO_DIAM_HOR"},
        {"eFlange_Succao_Norma_Hor", "FLANGE_SUCCAO_NORMA_HOR"},
        {"eFlange_Succao_Classe_Hor", "FLANGE_SUCCAO_CLASSE_HOR"},
        {"eFlange_Descarga_Diam_Hor", "FLANGE_DESCARGA_DIAM_HOR"},
        {"eFlange_Descarga_Norma_Hor", "FLANGE_DESCARGA_NORMA_HOR"},
        {"eFlange_Descarga_Classe_Hor", "FLANGE_DESCARGA_CLASSE_HOR"},
    };
    for (const auto& [controle, coluna] : familia)
        e.textos[QLatin1String(controle)] = campo(hor, QLatin1String(coluna));
    // Positions go through the item list, so a stored text other than HORIZONTAL or VERTICAL
    // leaves the combo empty.
    seleciona(e, QStringLiteral("cbFlange_Succao_Posicao_Hor"), campo(hor, QStringLiteral("FLANGE_SUCCAO_POSICAO_HOR")),
              posicoes());
    seleciona(e, QStringLiteral("cbFlange_Descarga_Posicao_Hor"),
              campo(hor, QStringLiteral("FLANGE_DESCARGA_POSICAO_HOR")), posicoes());

    e.planilha.formata(false);
    // A threaded line shows the catalogue's norms and classes of threaded nozzles.
    const int roscada = campo(lp, QStringLiteral("ROSCADA_FLANGEADA")) == QLatin1String("F") ? 0 : 1;
    // The choice is still 0 from monta(), so this runs for threaded lines and replaces the norms
    // and classes just copied from the family row. Any stored value but "F" counts as threaded, an
    // empty one too. A flanged line keeps its stored texts.
    if (roscada != e.escolha(kRoscada)) {
        e.escolhas[kRoscada] = roscada;
        cargaFlangeH(e, construcao);
    }
    encargosDaProposta(db, e.cab, e.planilha);
    // Without a stored line there is no rounding value to read, and the optional must not be
    // dereferenced.
    if (lp)
        e.planilha.arredondamento = arredondamentoGravado(*lp, e.cab);

    // Scope rows: the controls reset, then each row applied in the order read.
    for (const char* c : kCaixasEscopo)
        e.marcas[QLatin1String(c)] = false;
    // This combo belongs to none of the detail lists, so it is emptied by hand; the BOMBA row sets
    // it again.
    e.textos[QStringLiteral("cbPlanoRefr")].clear();
    // Packing is the starting point, so a line without a seal row ends up with GAXETA chosen.
    vedacaoCarga(e, 0);
    for (const QSqlRecord& r : escopoGravado(db, e.cab)) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        // Reads attribute n of the current row, so ca(12) is column CA12. It holds a reference to
        // r and is valid within this pass of the loop.
        auto ca = [&r](int n) { return campo(r, QStringLiteral("CA%1").arg(n)); };
        int item = -1;
        if (tipo == QLatin1String("BOMBA")) {
            // The chamber box has no sheet row of its own: its tick is the "COM" in the pump row's
            // CA1, and anything else unticks it.
            e.marcas[QStringLiteral("cbxCamaraRefr")] = ca(1) == QLatin1String("COM");
            e.textos[QStringLiteral("cbPlanoRefr")] = ca(2);
            item = 0;
        } else if (tipo == QLatin1String("ACIONADOR")) {
            marcaCarga(e, QStringLiteral("cbxMotor"), detalhesMotor());
            // The attribute numbers have gaps (1 to 4, 7, 8, 12, 15) and do not follow the order
            // of detalhesMotor(), so each field is named instead of looped over.
            e.textos[QStringLiteral("cbMotCarcaca")] = ca(1);
            e.textos[QStringLiteral("cbMotMarca")] = ca(2);
            e.textos[QStringLiteral("cbMotForma")] = ca(3);
            e.textos[QStringLiteral("cbMotProt")] = ca(4);
            e.textos[QStringLiteral("cbMotIso")] = ca(7);
            e.textos[QStringLiteral("cbMotTensao")] = ca(8);
            e.textos[QStringLiteral("cbMotRotac")] = ca(12);
            e.textos[QStringLiteral("cbMotPint")] = ca(15);
            item = 1;
        } else if (tipo == QLatin1String("BASE")) {
            marcaCarga(e, QStringLiteral("cbxBase"), detalhesBase());
            seleciona(e, QStringLiteral("cbBasTipo"), ca(1), tiposBase());
            item = 2;
        } else if (tipo == QLatin1String("LUVA ELASTICA")) {
            marcaCarga(e, QStringLiteral("cbxLuva"), detalhesLuva());
            // Some rows hold the short forms: "COM" is shown as "COM ESPAÇADOR" and "SEM" as "SEM
            // ESPAÇADOR". Any other text, such as one already in the long form, is shown as
            // stored.
            const QString t = ca(1);
            e.textos[QStringLiteral("cbLuvTipo")] = t == QLatin1String("COM")   ? QStringLiteral("COM ESPAÇADOR")
                                                    : t == QLatin1String("SEM") ? QStringLiteral("SEM ESPAÇADOR")
                                                                                : t;
            e.textos[QStringLiteral("cbLuvFabr")] = ca(5);
            e.textos[QStringLiteral("cbLuvMod")] = ca(3);
            e.textos[QStringLiteral("cbLuvMatProt")] = ca(4);
            item = 3;
        } else if (tipo == QLatin1String("SERVICO CONJUGACAO")) {
            marcaCarga(e, QStringLiteral("cbxConjugacao"));
            item = 4;
        } else if (tipo == QLatin1String("MANOMETRO")) {
            marcaCarga(e, QStringLiteral("cbxManometro"));
            item = 5;
        } else if (tipo == QLatin1String("MANOVACUOMETRO")) {
            marcaCarga(e, QStringLiteral("cbxManovacuometro"));
            item = 6;
        } else if (tipo == QLatin1String("GAXETA")) {
            // Both seal kinds share sheet row 7, so if a line has rows of both, the later one
            // decides the radio and writes that row last.
            vedacaoCarga(e, 0);
            e.textos[QStringLiteral("cbGaxMat")] = ca(2);
            item = 7;
        } else if (tipo == QLatin1String("SELO MECANICO")) {
            // Must come before the texts: the switch goes through vedacaoH(), which enables the
            // seal fields and empties the packing material.
            vedacaoCarga(e, 1);
            e.textos[QStringLiteral("cbSelFabr")] = ca(2);
            e.textos[QStringLiteral("cbSelPlanoSel")] = ca(4);
            item = 7;
        } else if (tipo == QLatin1String("PLANO SELAGEM")) {
            // Brings back its sheet values alone; the plan itself was stored with the mechanical
            // seal, in CA4.
            item = 8;
        } else if (tipo == QLatin1String("PINTURA")) {
            marcaCarga(e, QStringLiteral("cbxPintura"));
            item = 9;
        } else if (tipo == QLatin1String("DESENHOS")) {
            marcaCarga(e, QStringLiteral("cbxDesenhos"));
            item = 10;
        } else if (tipo == QLatin1String("TESTES E ENSAIOS")) {
            marcaCarga(e, QStringLiteral("cbxTestes"));
            item = 11;
        } else if (tipo == QLatin1String("PROTETOR")) {
            // As with the seal plan, just the sheet row is restored here; the guard material comes
            // from CA4 of the coupling row.
            item = 12;
        }
        // The numbers 0 to 12 are the positions in the list plano() returns. Rows of other kinds
        // keep -1 and do not reach the sheet.
        if (item >= 0)
            itemDoEscopo(r, e.planilha, item);
    }
}

void FamiliaH::reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const
{
    if (controle == QLatin1String("cbComb_Matls")) {
        // Piece names as MATERIAIS spells them, with the field each one fills.
        static const std::pair<const char*, const char*> pecas[] = {
            {"CORPO", "eMatl_Corpo_Hor"},
            {"ROTOR", "eMatl_Rotor_Hor"},
            {"EIXO", "eMatl_Eixo_Hor"},
            {"LUVA", "eMatl_Luva_Protetora_Eixo_Hor"},
            {"ANEL DESG. CORPO", "eMatl_Anel_Desgaste_Corpo_Hor"},
            {"ANEL DESG. ROTOR", "eMatl_Anel_Desgaste_Rotor_Hor"},
        };
        // Fields of pieces the combination does not list keep their text, while the valve's
        // reaction empties such a field.
        for (const auto& [peca, material] : materiais(db, e.cab.modelo, e.texto(controle)))
            for (const auto& [nome, campoMaterial] : pecas)
                if (peca == QLatin1String(nome))
                    e.textos[QLatin1String(campoMaterial)] = material;
        return;
    }
    if (controle == QLatin1String("cbLuvFabr")) {
        const QString fabricante = e.texto(controle);
        // The model list is built while no model is set, so a model already entered keeps its list
        // when the manufacturer changes.
        if (!e.texto(QStringLiteral("cbLuvMod")).isEmpty() || fabricante.isEmpty())
            return;
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT LUVA_MODELO FROM LUVA WHERE LUVA_FABRICANTE = ? "
                                              "AND LUVA_MODELO IS NOT NULL ORDER BY ") +
                                   db::ordemBytes(db, QStringLiteral("LUVA_MODELO")),
                               {fabricante});
        QStringList modelos;
        while (q.next()) {
            const QString m = q.value(0).toString();
            // Comparing with the last entry is enough because the query sorts by model, which puts
            // equal names next to each other: A, A, B becomes A, B. Without that order duplicates
            // would slip through.
            if (modelos.isEmpty() || modelos.constLast() != m)
                modelos << m;
        }
        e.listas[QStringLiteral("cbLuvMod")] = modelos;
        return;
    }
    if (controle == kRoscada) {
        // The state does not keep the construction row, so it is read again here. Norms and
        // classes typed by hand are replaced by those of the new choice.
        cargaFlangeH(e, construtivos(db, e.cab.modelo, e.cab.tamanho));
        return;
    }
    if (controle == kVedacao)
        vedacaoH(e);
    else if (controle == QLatin1String("cbxMotor"))
        e.marca(controle, e.marcado(controle), detalhesMotor());
    else if (controle == QLatin1String("cbxBase"))
        e.marca(controle, e.marcado(controle), detalhesBase());
    else if (controle == QLatin1String("cbxLuva"))
        e.marca(controle, e.marcado(controle), detalhesLuva());
    // Reached by every control that did not return above, since plan rows can also depend on a
    // text, such as cbSelPlanoSel or cbLuvMatProt.
    alteraPlan(e);
}

std::vector<LinhaPlano> FamiliaH::plano(const EstadoLinha& e) const
{
    // The radio decides row 7: the kind, the description and whether sempreQuantidade is set all
    // follow from it.
    const bool selo = e.escolha(kVedacao) == 1;
    const QString vedacao = selo ? QStringLiteral("SELO MECANICO") : QStringLiteral("GAXETA");
    // A row in use when its box is ticked (or its combo filled): description, kind, control.
    auto caixa = [&e](const char* descricao, const char* chave, const char* controle, bool umaUnidade = false) {
        // The name prefix tells the two cases apart: "cbxBase" is in use when ticked,
        // "cbSelPlanoSel" when it has text. controle therefore has to be filled in before emUso.
        LinhaPlano l;
        l.descricao = QString::fromUtf8(descricao);
        l.chave = QString::fromUtf8(chave);
        l.controle = QLatin1String(controle);
        l.emUso = l.controle.startsWith(QLatin1String("cbx")) ? e.marcado(l.controle) : !e.texto(l.controle).isEmpty();
        l.umaUnidade = umaUnidade;
        return l;
    };
    // Built by hand because its control is a radio group, which the helper above would test as a
    // text.
    LinhaPlano vedacaoLinha;
    vedacaoLinha.descricao = vedacao;
    vedacaoLinha.chave = vedacao;
    vedacaoLinha.emUso = true; // one of the two shaft seals
    vedacaoLinha.sempreQuantidade = selo;
    vedacaoLinha.controle = kVedacao;
    LinhaPlano planoSelagem = caixa("PLANO SELAGEM", "PLANO SELAGEM", "cbSelPlanoSel");
    planoSelagem.sempreQuantidade = true;
    // A seal plan is the mechanical seal's and a guard material the coupling's (the line keeps each
    // with that row): the plan is chosen once "Selo Mecânico" is, the material once "Luva" is ticked.
    if (!selo) {
        // Points the row at the radio group and the option to pick there. emUso was computed from
        // the combo before this and is not changed by the redirection.
        planoSelagem.controle = kVedacao;
        planoSelagem.opcao = QStringLiteral("Selo Mecânico");
    }
    LinhaPlano protetor = caixa("PROTETOR", "PROTETOR", "cbLuvMatProt");
    // Same idea for the guard: controle changes after emUso has been read from cbLuvMatProt.
    if (!e.marcado(QStringLiteral("cbxLuva")))
        protetor.controle = QStringLiteral("cbxLuva");
    // The order fixes the row numbers shared with the load and with pesquisaUPK(), which uses 0 to
    // 3 and 8. Inserting a row in the middle would shift all of them.
    return {
        caixa("BOMBA", "BOMBA", "cbxBomba"),
        caixa("ACIONADOR", "ACIONADOR", "cbxMotor"),
        caixa("BASE", "BASE", "cbxBase"),
        caixa("LUVA ELASTICA", "LUVA ELASTICA", "cbxLuva"),
        caixa("CONJUGACAO", "SERVICO CONJUGACAO", "cbxConjugacao"),
        caixa("MANOMETRO", "MANOMETRO", "cbxManometro"),
        caixa("MANOVACUOMETRO", "MANOVACUOMETRO", "cbxManovacuometro"),
        vedacaoLinha,
        planoSelagem,
        caixa("PINTURA", "PINTURA", "cbxPintura"),
        caixa("DESENHOS", "DESENHOS", "cbxDesenhos", true),
        caixa("TESTES E ENSAIOS", "TESTES E ENSAIOS", "cbxTestes"),
        protetor,
    };
}

void FamiliaH::pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const
{
    const bool motor = e.marcado(QStringLiteral("cbxMotor"));
    const bool base = e.marcado(QStringLiteral("cbxBase"));
    const bool luva = e.marcado(QStringLiteral("cbxLuva"));
    // The typed numbers the driver and coupling look-ups use are checked before anything changes.
    double rotacao = 0, frequencia = 0, potencia = 0;
    // The coupling is sized by the same speed and power as the driver, so both numbers are needed
    // even when the motor box is not ticked. The frequency serves the driver alone.
    if (motor || luva) {
        rotacao = numeroDigitado(e.texto(QStringLiteral("cbMotRotac")), QStringLiteral("cbMotRotac"), QStringLiteral("Rotação"));
        potencia = numeroDigitado(e.texto(QStringLiteral("eMotor_Recomendado")), QStringLiteral("eMotor_Recomendado"),
                                  QStringLiteral("Motor Recomendado"));
    }
    if (motor)
        frequencia = numeroDigitado(e.texto(QStringLiteral("cbFrequencia")), QStringLiteral("cbFrequencia"),
                                    QStringLiteral("Frequência"));

    PlanilhaManual& p = e.planilha;
    // Gives the row a default Decimal, so a price found earlier does not remain on an item that
    // has since been unticked.
    auto zera = [&p](int item) { p.itens[std::size_t(item)].upk = Decimal(); };

    if (e.marcado(QStringLiteral("cbxBomba")))
        precoBomba(db, e);
    else
        zera(0);

    if (motor) {
        // All eight properties must match exactly, and the bound values have to stay in the order
        // of the question marks. The casts make the three numbers compare as numbers, and the
        // ordering makes the choice repeatable when several motors fit.
        const std::optional<QSqlRecord> r = db::first(
            db,
            QStringLiteral("SELECT COD_SYMIX FROM MOTOR WHERE MOTOR_FABRICANTE = ? AND MOTOR_PROTECAO = ? "
                           "AND MOTOR_ROTACAO = CAST(? AS DOUBLE PRECISION) AND MOTOR_FREQUENCIA = CAST(? AS DOUBLE PRECISION) "
                           "AND MOTOR_POTENCIA = CAST(? AS DOUBLE PRECISION) AND CARCACA = ? "
                           "AND MOTOR_VOLTAGEM = ? AND FORMA_CONSTRUTIVA = ? AND COD_SYMIX IS NOT NULL ORDER BY ") +
                db::ordemBytes(db, QStringLiteral("COD_SYMIX")),
            {e.texto(QStringLiteral("cbMotMarca")), e.texto(QStringLiteral("cbMotProt")), rotacao, frequencia, potencia,
             e.texto(QStringLiteral("cbMotCarcaca")), e.texto(QStringLiteral("cbMotTensao")),
             e.texto(QStringLiteral("cbMotForma"))});
        aplicaUPK(db, p, 1, campo(r, QStringLiteral("COD_SYMIX")));
    } else {
        zera(1);
    }

    if (base) {
        // Translates the combo's words into the catalogue's BASE_TIPO. An unknown or empty type
        // gives an empty code.
        static const QHash<QString, QString> codigos{{QStringLiteral("DOBRADA"), QStringLiteral("BD")},
                                                     {QStringLiteral("ESTRUTURAL"), QStringLiteral("BS")},
                                                     {QStringLiteral("LEVE"), QStringLiteral("BL")}};
        QString sql = QStringLiteral("SELECT BASE_COD_SYMIX FROM DIM_ACOPLAMENTO WHERE MODELO = ? AND TAMANHO = ?");
        QVariantList v{e.cab.modelo, e.cab.tamanho};
        const QString tipo = codigos.value(e.texto(QStringLiteral("cbBasTipo")));
        // Without a type the condition is left out and the first base for model, size and frame is
        // taken. Text and value are added together: with a type the values are model, size, type,
        // frame, and appending them in another order would bind them to the wrong columns.
        if (!tipo.isEmpty()) {
            sql += QStringLiteral(" AND BASE_TIPO = ?");
            v << tipo;
        }
        sql += QStringLiteral(" AND CARCACA = ? AND ESPACADOR = 'N' AND COMPLEMENTO = '0' AND BASE_COD_SYMIX IS NOT NULL "
                              "ORDER BY ") +
               db::ordemBytes(db, QStringLiteral("BASE_COD_SYMIX"));
        v << e.texto(QStringLiteral("cbMotCarcaca"));
        aplicaUPK(db, p, 2, campo(db::first(db, sql, v), QStringLiteral("BASE_COD_SYMIX")));
    } else {
        zera(2);
    }

    if (luva) {
        const std::optional<QSqlRecord> c = construtivos(db, e.cab.modelo, e.cab.tamanho);
        // A missing row or a null diameter counts as 0, in which case the shaft condition below
        // stops narrowing the search.
        const double eixo = c ? c->value(QStringLiteral("DIAM_EIXO_CON")).toDouble() : 0.0;
        // Takes the smallest coupling that is strong enough, with the speed matching exactly. For
        // a power of 15 and a shaft of 38, couplings of (power, shaft) (10, 50), (20, 42), (20,
        // 55) and (30, 42) leave the last three, and (20, 42) comes first.
        const std::optional<QSqlRecord> r = db::first(
            db,
            QStringLiteral("SELECT COD_SYMIX FROM LUVA WHERE LUVA_FABRICANTE = ? AND POTENCIA_LUVA >= CAST(? AS DOUBLE PRECISION) "
                           "AND ROTACAO_LUV = CAST(? AS DOUBLE PRECISION) AND COMPR_ESPACADOR = 0 "
                           "AND DIAM_MAX_EIXO >= CAST(? AS DOUBLE PRECISION) ORDER BY POTENCIA_LUVA, "
                           "DIAM_MAX_EIXO, ") +
                db::ordemBytes(db, QStringLiteral("COD_SYMIX")),
            {e.texto(QStringLiteral("cbLuvFabr")), potencia, rotacao, eixo});
        aplicaUPK(db, p, 3, campo(r, QStringLiteral("COD_SYMIX")));
    } else {
        zera(3);
    }

    // The seal plan has no box: its text decides. Plans "11" and "13" have fixed item codes, an
    // empty text resets the row, and any other plan leaves the row's UPK as it was.
    const QString plano = e.texto(QStringLiteral("cbSelPlanoSel"));
    if (plano.isEmpty())
        zera(8);
    else if (plano == QLatin1String("11"))
        aplicaUPK(db, p, 8, QStringLiteral("010907552"));
    else if (plano == QLatin1String("13"))
        aplicaUPK(db, p, 8, QStringLiteral("010907560"));
}

const Familia& familiaH()
{
    // Created on the first call, which is also when the constructor asks descritorH() for the
    // screen; every caller then shares this instance.
    static const FamiliaH f;
    return f;
}

} // namespace vortiga::manual
