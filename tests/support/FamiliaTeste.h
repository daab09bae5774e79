/*
 * Stands in for a real pump family so that the manual line editor can be driven without one. The
 * constructor builds a fixed descriptor; nova() and carrega() produce a line state keyed by the
 * control names of that descriptor, reage() changes the state in place, and grava() turns it into
 * columns and hands them to the shared save. The control names are plain strings repeated across
 * these steps, so renaming one in the descriptor means renaming it in the state, the reactions and
 * the save as well. A test steers failures through one switch and reads back two records, the
 * reactions called and the saves completed.
 */
#pragma once
// A small family for the tests of the manual line editor: a descriptor with controls of every
// kind on four pages, reactions that change other fields and the sheet, and a save that goes
// through the shared save (or fails as told).
#include "db/Sql.h"
#include "manual/Gravacao.h"
#include "manual/Linha.h"

#include <QStringList>

namespace vortiga::teste {

// The overridden methods are const, so what a test sets or counts is mutable. Everything else an
// operation changes lives in the EstadoLinha passed to it, not in the family.
class FamiliaTeste : public manual::Familia {
public:
    // How the next load, reaction or save goes.
    enum class Falha { Nenhuma, Carga, Reacao, Entrada, EntradaCabecalho, Banco };
    // Stays in force until the test sets another value; no method here resets it. A value affects
    // just the methods that test for it: Carga stops nova() and carrega(), Reacao stops reage(),
    // Entrada acts in both pesquisaUPK() and grava().
    mutable Falha falha = Falha::Nenhuma;
    mutable QStringList reacoes; // the controls reage() was called for, in order
    mutable int gravacoes = 0;    // saves that reached the database

    FamiliaTeste()
    {
        using manual::Controle;
        using manual::TipoControle;
        // From here on the pages and controls are filled as local copies and then pushed, so each
        // property must be set before its push_back; a later change to the local would not reach
        // d_.
        d_.letra = QLatin1Char('T');
        d_.nomeForma = QStringLiteral("TfPropSimplesT");
        d_.nomePaginas = QStringLiteral("pcTeste");
        d_.titulo = QStringLiteral("Linha Manual de Teste");
        d_.botaoFatorDesc = QStringLiteral("Button2");

        manual::Pagina p0{QStringLiteral("tsPerformance"), QStringLiteral("Performance"), {}, {}, {}};
        p0.controles.push_back(combo("cbLiquido_Bombear", "&Líquido", {"ÓLEO", "ÁGUA", "esgoto"}, true));
        Controle vazao = edit("eVazao_Nominal", "&Vazão");
        vazao.unidade = QStringLiteral("m3/h");
        vazao.nomeUnidade = QStringLiteral("lblQ1");
        vazao.maxLen = 10;
        p0.controles.push_back(vazao);
        p0.controles.push_back(edit("eRotor_Dia_Int", "Diâm. Rotor"));
        Controle ext = edit("eRotor_Dia_Ext", "/");
        ext.unidade = QStringLiteral("mm");
        ext.nomeUnidade = QStringLiteral("lblL1");
        ext.mesmaLinha = true;
        p0.controles.push_back(ext);
        Controle freq = combo("cbFrequencia", "Frequência", {"60", "50"}, true);
        freq.unidade = QStringLiteral("Hz");
        freq.maxLen = 20;
        freq.colunaPagina = 1;
        p0.controles.push_back(freq);
        p0.controles.push_back(edit("eObs1", "Observação"));
        p0.primeiroCampo = QStringLiteral("cbLiquido_Bombear");
        p0.ultimoCampo = QStringLiteral("eObs1");
        d_.paginas.push_back(p0);

        manual::Pagina p1{QStringLiteral("tsMateriais"), QStringLiteral("Materiais"), {}, {}, {}};
        // No items here: the choices come from the state's lists, which nova() fills.
        Controle comb = combo("cbComb_Matls", "Variação", {}, true);
        comb.temReacao = true;
        p1.controles.push_back(comb);
        p1.controles.push_back(edit("eMatl_Corpo", "Corpo Espiral"));
        Controle carcaca = edit("eCarcaca_Tipo", "Carcaça");
        carcaca.fixoDesabilitado = true;
        p1.controles.push_back(carcaca);
        Controle peso{};
        peso.nome = QStringLiteral("lblPeso");
        peso.tipo = TipoControle::Rotulo;
        peso.rotulo = QStringLiteral("Peso");
        p1.controles.push_back(peso);
        p1.primeiroCampo = QStringLiteral("cbComb_Matls");
        // The last field is the body material although two controls follow it: one is permanently
        // disabled and the other is a label.
        p1.ultimoCampo = QStringLiteral("eMatl_Corpo");
        d_.paginas.push_back(p1);

        manual::Pagina p2{QStringLiteral("tsConstrutivos"), QStringLiteral("Construtivos"), {}, {}, {}};
        Controle rosca{};
        rosca.nome = QStringLiteral("rgRoscada_Flangeada");
        rosca.tipo = TipoControle::Grupo;
        rosca.itens = QStringList{QStringLiteral("Flangeada"), QStringLiteral("Roscada")};
        rosca.colunas = 2;
        rosca.temReacao = true;
        p2.controles.push_back(rosca);
        p2.controles.push_back(edit("eFlange_Norma", "Norma / Classe / Posição"));
        Controle posicao = combo("cbFlange_Posicao", "", {"HORIZONTAL", "VERTICAL"}, false);
        // combo() has set the type to Combo, so it is replaced here. The list is left unsorted and
        // the label empty, as the control shares the line of the norm before it.
        posicao.tipo = TipoControle::ComboLista;
        posicao.mesmaLinha = true;
        p2.controles.push_back(posicao);
        p2.primeiroCampo = QStringLiteral("eFlange_Norma");
        p2.ultimoCampo = QStringLiteral("cbFlange_Posicao");
        d_.paginas.push_back(p2);

        manual::Pagina p3{QStringLiteral("tsEscopo"), QStringLiteral("Escopo de Fornecimento"), {}, {}, {}};
        Controle bomba = caixa("cbxBomba", "Bomba");
        bomba.fixoDesabilitado = true;
        p3.controles.push_back(bomba);
        Controle motor = caixa("cbxMotor", "Motor");
        motor.temReacao = true;
        p3.controles.push_back(motor);
        p3.controles.push_back(combo("cbMotMarca", "Marca", {"WEG/STANDARD", "DIESEL/MWM"}, true));
        Controle fabr = combo("cbLuvFabr", "Fabricante", {"FALK", "ANTARES"}, true);
        fabr.temReacao = true;
        fabr.colunaPagina = 1;
        p3.controles.push_back(fabr);
        // Empty until reage() fills the list for the manufacturer chosen in cbLuvFabr.
        Controle mod = combo("cbLuvMod", "Modelo", {}, true);
        mod.colunaPagina = 1;
        p3.controles.push_back(mod);
        d_.paginas.push_back(p3);
    }

    // The reference points into this object, so it must not outlive the family.
    const manual::Descritor& descritor() const override { return d_; }
    // Row count of the sheet nova() creates. alteraPlan() writes rows 0 and 1 by index, so it must
    // stay at 2 or more.
    int itens() const override { return 3; }

    // Fills the state with defaults, then builds the sheet. The sheet must exist before
    // alteraPlan() runs, since that indexes its rows, and the motor's box must be set by then,
    // since it decides row 1.
    manual::EstadoLinha nova(const QSqlDatabase& db, const manual::CabecalhoLinha& cab) const override
    {
        if (falha == Falha::Carga)
            throw db::DbError(QStringLiteral("Tabela CONSTRUTIVOS ilegível"));
        (void)db;
        manual::EstadoLinha e;
        e.cab = cab;
        // Differs from the descriptor's m3/h for the same label, so the unit from the state can be
        // told from the descriptor's.
        e.textos.insert(QStringLiteral("lblQ1"), QStringLiteral("l/s"));
        e.textos.insert(QStringLiteral("eCarcaca_Tipo"), QStringLiteral("RADIAL"));
        e.textos.insert(QStringLiteral("eFlange_Norma"), QStringLiteral("ANSI"));
        e.textos.insert(QStringLiteral("cbFlange_Posicao"), QStringLiteral("VERTICAL"));
        e.listas.insert(QStringLiteral("cbComb_Matls"), {QStringLiteral("B2"), QStringLiteral("A1")});
        e.marcas.insert(QStringLiteral("cbxBomba"), true);
        e.escolhas.insert(QStringLiteral("rgRoscada_Flangeada"), 0);
        e.marca(QStringLiteral("cbxMotor"), false, {QStringLiteral("cbMotMarca")});
        e.planilha = manual::PlanilhaManual(itens());
        e.planilha.formata(!cab.linhaExiste);
        alteraPlan(e);
        return e;
    }

    // Starts from nova(), so Falha::Carga fails it too, then takes OBS1 from the database over the
    // defaults. The other fields keep the values nova() gave them.
    manual::EstadoLinha carrega(const QSqlDatabase& db, const manual::CabecalhoLinha& cab) const override
    {
        manual::EstadoLinha e = nova(db, cab);
        e.textos.insert(QStringLiteral("eObs1"),
                        db::scalar(db, "SELECT OBS1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                       "LINHA_PROPOSTA = ?",
                                   {cab.numero, cab.versao, cab.linha})
                            .toString());
        e.familiaExiste = true;
        return e;
    }

    void reage(const QSqlDatabase&, manual::EstadoLinha& e, const QString& controle) const override
    {
        // Recorded before the failure check, so a reaction that throws is listed too.
        reacoes << controle;
        if (falha == Falha::Reacao) {
            // Changes the state before throwing, so the caller is left with a half-made reaction
            // in the object it passed.
            e.textos.insert(QStringLiteral("eMatl_Corpo"), QStringLiteral("meio caminho"));
            throw db::DbError(QStringLiteral("Tabela MATERIAIS ilegível"));
        }
        if (controle == QLatin1String("cbComb_Matls")) {
            const QString c = e.texto(controle);
            // A1 gives FERRO FUNDIDO and B2 gives BRONZE; any other text keeps the material
            // already there. The weight label is set in all three cases.
            e.textos.insert(QStringLiteral("eMatl_Corpo"), c == QLatin1String("A1")   ? QStringLiteral("FERRO FUNDIDO")
                                                           : c == QLatin1String("B2") ? QStringLiteral("BRONZE")
                                                                                      : e.texto(QStringLiteral("eMatl_Corpo")));
            e.textos.insert(QStringLiteral("lblPeso"), QStringLiteral("7,2 kg"));
        } else if (controle == QLatin1String("cbxMotor")) {
            e.marca(controle, e.marcado(controle), {QStringLiteral("cbMotMarca")});
            alteraPlan(e);
        } else if (controle == QLatin1String("cbLuvFabr")) {
            // Offers models just while none is chosen: FALK gives FALK-10 and FALK-20. With a
            // model already filled in, the list stays as it was, even for another manufacturer.
            if (e.texto(QStringLiteral("cbLuvMod")).isEmpty())
                e.listas.insert(QStringLiteral("cbLuvMod"), {e.texto(controle) + QStringLiteral("-10"),
                                                             e.texto(controle) + QStringLiteral("-20")});
        } else if (controle == QLatin1String("rgRoscada_Flangeada")) {
            // Index 1 (Roscada) gives BSP and any other index ANSI, overwriting a norm typed by
            // hand.
            e.textos.insert(QStringLiteral("eFlange_Norma"),
                            e.escolha(controle) == 1 ? QStringLiteral("BSP") : QStringLiteral("ANSI"));
        } else if (controle == QLatin1String("TabSheet5")) {
            // Not a control of the descriptor: this name just rebuilds the sheet. It matters for
            // the motor's brand, which has no branch of its own and so reaches the sheet at the
            // next alteraPlan().
            alteraPlan(e);
        }
    }

    // Unlike the sheet row, the motor's description is filled even when the box is clear; emUso
    // tells whether it counts. The pump's row names no control.
    std::vector<manual::LinhaPlano> plano(const manual::EstadoLinha& e) const override
    {
        std::vector<manual::LinhaPlano> r(2);
        r[0].descricao = QStringLiteral("BOMBA ") + e.cab.modelo;
        r[0].emUso = true;
        r[1].descricao = QStringLiteral("MOTOR ") + e.texto(QStringLiteral("cbMotMarca"));
        r[1].emUso = e.marcado(QStringLiteral("cbxMotor"));
        r[1].controle = QStringLiteral("cbxMotor");
        return r;
    }

    // Rewrites the first two rows from the state and leaves the third alone. With qtdBombas "2"
    // and the motor clear, row 0 gets quantity 2 and row 1 an empty description and 0; a count
    // that is no integer gives 0. Prices and other fields of the rows are not touched.
    void alteraPlan(manual::EstadoLinha& e) const override
    {
        auto& itens = e.planilha.itens;
        itens[0].descricao = QStringLiteral("BOMBA ") + e.cab.modelo;
        itens[0].quantidade = Decimal(e.cab.qtdBombas.toInt());
        const bool motor = e.marcado(QStringLiteral("cbxMotor"));
        itens[1].descricao = motor ? QStringLiteral("MOTOR ") + e.texto(QStringLiteral("cbMotMarca")) : QString();
        itens[1].quantidade = Decimal(motor ? 1 : 0);
    }

    // Under Falha::Entrada it throws whatever the flow field holds, before touching the sheet.
    // Otherwise the pump's row alone gets a fixed value.
    void pesquisaUPK(const QSqlDatabase&, manual::EstadoLinha& e) const override
    {
        if (falha == Falha::Entrada)
            throw manual::EntradaInvalida(QStringLiteral("eVazao_Nominal"), Mensagem("Informe a vazão."));
        e.planilha.itens[0].upk = Decimal(20);
    }

    db::RetratoLinhas grava(const QSqlDatabase& db, const propostas::Autor& autor, const manual::EstadoLinha& e) const override
    {
        switch (falha) {
        // Not a forced throw: the outcome depends on the text in the flow field, and if the call
        // returns, the save goes on.
        case Falha::Entrada: manual::numeroDigitado(e.texto(QStringLiteral("eVazao_Nominal")), QStringLiteral("eVazao_Nominal"), QStringLiteral("Vazão")); break;
        // Names a field that is on none of the four pages, so the error concerns the line's
        // header.
        case Falha::EntradaCabecalho: throw manual::EntradaInvalida(QStringLiteral("cbModelo"), Mensagem("Modelo Obrigatório!"));
        case Falha::Banco: throw db::DbError(Mensagem("A linha %1 da proposta %2 versão %3 não foi gravada: %4").arg(e.cab.linha).arg(e.cab.numero).arg(e.cab.versao).arg(QStringLiteral("recusada")));
        default: break;
        }
        db::RetratoLinhas gravada = manual::gravaLinhaManual(db, autor, e, gravacao(db, e));
        // Reached when the shared save has returned; one that throws is not counted.
        ++gravacoes;
        return gravada;
    }

    // The header is checked before anything is collected, so an invalid one yields no partial
    // result. The family's data goes to the HORIZONTAL table, and the scope receives the pump's
    // row alone, even with the motor ticked.
    manual::GravacaoManual gravacao(const QSqlDatabase&, const manual::EstadoLinha& e) const override
    {
        manual::validaCabecalho(e);
        manual::GravacaoManual g;
        g.tabelaFamilia = QStringLiteral("HORIZONTAL");
        g.tipoDatasheet = e.cab.tipoDatasheet;
        g.linha = manual::colunasComunsLinha(e, e.cab.tipoDatasheet);
        g.linha.push_back({QStringLiteral("OBS1"), e.texto(QStringLiteral("eObs1"))});
        g.familia.push_back({QStringLiteral("MATL_CORPO_HOR"), e.texto(QStringLiteral("eMatl_Corpo"))});
        g.escopo.push_back(manual::regDaPlanilha(e.planilha, 0, QStringLiteral("BOMBA")));
        return g;
    }

private:
    // Base of the other two helpers, which then set their own type. Labels carry accents, so the
    // text must be read as UTF-8.
    static manual::Controle edit(const char* nome, const char* rotulo)
    {
        manual::Controle c{};
        c.nome = QString::fromUtf8(nome);
        c.rotulo = QString::fromUtf8(rotulo);
        return c;
    }
    static manual::Controle combo(const char* nome, const char* rotulo, std::initializer_list<const char*> itens, bool ordenado)
    {
        manual::Controle c = edit(nome, rotulo);
        c.tipo = manual::TipoControle::Combo;
        for (const char* i : itens)
            c.itens << QString::fromUtf8(i);
        c.ordenado = ordenado;
        return c;
    }
    static manual::Controle caixa(const char* nome, const char* rotulo)
    {
        manual::Controle c = edit(nome, rotulo);
        c.tipo = manual::TipoControle::Caixa;
        return c;
    }

    manual::Descritor d_;
};

} // namespace vortiga::teste
