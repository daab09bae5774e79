// The horizontal scope's save and deletes: the rows of the line in their order, the save of the
// rows with the HORIZONTAL row and LINHA_PROPOSTA, and the deletes of tests, drawings and rows.
#include "scope/Horizontal.h"

#include "db/Memoria.h"
#include "db/Sql.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Acionador.h"
#include "scope/Comum.h"
#include "scope/HorizontalSeries.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Texto.h"

namespace vortiga::escopo {

namespace {

QString textoBase(TipoBase b)
{
    switch (b) {
    case TipoBase::Dobrada: return QStringLiteral("DOBRADA");
    case TipoBase::Estrutural: return QStringLiteral("ESTRUTURAL");
    case TipoBase::Leve: return QStringLiteral("LEVE");
    case TipoBase::Sem: break;
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Save

EntradaInvalida::EntradaInvalida(QString c, Mensagem aviso, QString o)
    : db::DbError(std::move(aviso)), campo(std::move(c)), objeto(std::move(o))
{
}

std::vector<CampoNumero> numeros(const EstadoEscopo& e)
{
    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    const numero::Campo decimal = numero::Campo::decimal();
    const numero::Campo sinal = numero::Campo::comSinal();
    const numero::Campo inteiro = numero::Campo::inteiro();
    return {
        {&p.tamanhoEspacador, "Edit3", "Tamanho do espaçador", decimal},
        {&p.pesoBase, "ePesoBase", "Peso (Base)", decimal},
        {&q.vedacaoVazao, "eVedacao_Vazao_Hor", "Vazão (Líquido Ext. Vedação)", decimal},
        {&q.vedacaoPressao, "eVedacao_Pressao_Hor", "Pressão (Líquido Ext. Vedação)", sinal},
        {&q.liqRefrigVazao, "eLiq_Refrig_Bomba_Vazao", "Vazão (Líq. Refrigeração da Bomba)", decimal},
        {&q.liqRefrigPressao, "eLiq_Refrig_Bomba_Pressao", "Pressão (Líq. Refrigeração da Bomba)", sinal},
        {&q.outros[0].quantidade, "Edit17", "Qtde (Outros acessórios 1)", inteiro},
        {&q.outros[1].quantidade, "Edit26", "Qtde (Outros acessórios 2)", inteiro},
        {&q.outros[2].quantidade, "Edit29", "Qtde (Outros acessórios 3)", inteiro},
    };
}

void verificaEntradas(const EstadoEscopo& e)
{
    exigeNumeros(numeros(e));
    const Pagina2& q = e.p2;
    const char* const qtdes[] = {"Qtde (Outros acessórios 1)", "Qtde (Outros acessórios 2)", "Qtde (Outros acessórios 3)"};
    // An item with a description and no quantity is not written; a typed quantity counts rows.
    for (size_t i = 0; i < 3; ++i)
        if (!q.outros[i].descricao.trimmed().isEmpty() && !q.outros[i].quantidade.trimmed().isEmpty())
            exigeQuantidade(q.outros[i].quantidade, QString::fromUtf8(qtdes[i]));
    if (!e.p1.potencia.trimmed().isEmpty() && !paraNumero(e.p1.potencia))
        throw EntradaInvalida(QStringLiteral("Potência"), Mensagem("O valor \"%1\" do campo %2 não é um número: nada foi gravado.")
                                                              .arg(e.p1.potencia)
                                                              .termo(QStringLiteral("Potência")));
}

namespace {

// The rows of the line in their order, with the pump item code used and the proposal currency.
struct Linhas {
    std::vector<Reg_Aces> regs;
    QStringList semPreco;
};

Linhas montaLinhas(const QSqlDatabase& db, const EstadoEscopo& e, const QString& codBomba)
{
    const LinhaEscopo& l = e.linha;
    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    const QString Q = l.qtdBombas;
    const QString moeda = l.moeda;
    Linhas out;
    auto novo = [](const char* chave) {
        Reg_Aces r;
        Inic_Reg_Aces(r);
        r.ACESSORIO_PARA_BOMBA = QString::fromUtf8(chave);
        return r;
    };
    // The catalogue's prices of the rows are read together once the rows are made (Busca_Precos).
    auto preco = [&](Reg_Aces& r, const QString& codigo) {
        r.CODIGO_SYMIX = codigo;
        r.precoAdiado = true;
    };
    // An item of the maker's the page chose from the catalogue.
    auto catalogo = [&](Reg_Aces& r, const QString& codigo, const Mensagem& semCodigo = {}) {
        precoAdiadoDoCatalogo(r, codigo, semCodigo);
    };
    const bool motorFornecido = p.fornecMotor == FornecMotor::MotorWQB || p.fornecMotor == FornecMotor::MotorCliente;

    {
        Reg_Aces r = novo("BOMBA");
        r.QUANTIDADE = Q;
        QStringList motor;
        if (!p.potencia.trimmed().isEmpty())
            motor << p.potencia.trimmed() + QLatin1Char(' ') + propostas::kUnidadePotenciaCatalogo;
        if (!p.rotacao.trimmed().isEmpty())
            motor << p.rotacao.trimmed() + QStringLiteral(" rpm");
        catalogo(r, codBomba,
                 l.modelo == kOxragolt ? Mensagem("o catálogo não tem a bomba %1 %2 a %3 Hz com o motor escolhido (%4)")
                                             .arg(l.modelo)
                                             .arg(l.tamanho)
                                             .arg(p.frequencia.trimmed())
                                             .arg(motor.join(QStringLiteral(", ")))
                                       : Mensagem("a linha não tem código da bomba"));
        out.regs.push_back(r);
    }
    if (motorFornecido || p.fornecMotor == FornecMotor::SelecaoWEG) {
        Reg_Aces r = novo("ACIONADOR");
        r.QUANTIDADE = Q;
        if (p.tipoAcionador != TipoAcionador::Eletrico)
            r.DESCRICAO = p.motorModelo;
        if (l.modelo == kOxragolt) {
            // The pump's code holds its motor.
            r.CODIGO_SYMIX = p.codSymixMotor;
            r.VALOR_UNITARIO = QStringLiteral("0");
        } else if (p.fornecMotor == FornecMotor::MotorWQB) {
            catalogo(r, p.codSymixMotor, Mensagem("nenhum motor do catálogo escolhido"));
        } else if (p.fornecMotor == FornecMotor::SelecaoWEG) {
            catalogo(r, p.codSymixMotor, Mensagem("motor da Seleção WEG, sem código do catálogo"));
        } else {
            preco(r, p.codSymixMotor);
        }
        r.CA1 = p.carcaca;
        r.CA2 = p.fabricante;
        r.CA3 = p.forma;
        r.CA4 = p.protecao;
        r.CA5 = textoAcionador(p.tipoAcionador);
        r.CA6 = textoFornecMotor(p.fornecMotor);
        r.CA7 = p.isolacao;
        r.CA8 = p.voltagem;
        r.CA9 = numeroGuardado(p.potencia);
        r.CA11 = p.numPolos;
        r.CA12 = p.rotacao;
        r.CA13 = numeroGuardado(p.pesoMotor);
        r.CA14 = p.classArea;
        out.regs.push_back(r);
    }
    if (p.base != TipoBase::Sem) {
        Reg_Aces r = novo("BASE");
        r.QUANTIDADE = Q;
        r.DESCRICAO = p.baseDescricao;
        catalogo(r, p.codSymixBase, Mensagem("o catálogo não tem base para a bomba e o motor escolhidos"));
        r.CA1 = textoBase(p.base);
        r.CA2 = numeroGuardado(p.pesoBase);
        out.regs.push_back(r);
    }
    if (q.vedacao == Vedacao::Gaxeta) {
        Reg_Aces r = novo("GAXETA");
        r.QUANTIDADE = Q;
        r.CA1 = q.execucaoGaxeta;
        r.CA2 = q.materialGaxeta;
        out.regs.push_back(r);
    }
    if (p.fornecLuva == FornecLuva::LuvaWQB || p.fornecLuva == FornecLuva::LuvaCliente) {
        Reg_Aces r = novo("LUVA ELASTICA");
        r.QUANTIDADE = Q;
        if (p.fornecLuva == FornecLuva::LuvaWQB) {
            catalogo(r, p.codSymixLuva, Mensagem("nenhuma luva do catálogo escolhida"));
            r.CA6 = QStringLiteral("WQB");
            r.CA1 = p.comEspacador ? QStringLiteral("COM") : QStringLiteral("SEM");
            r.CA2 = p.comProtetor ? QStringLiteral("COM") : QStringLiteral("SEM");
            r.CA3 = p.luvaModelo;
            r.CA4 = p.materialProtetor;
            r.CA5 = p.luvaFabricante;
            r.CA7 = numeroGuardado(p.tamanhoEspacador);
        } else {
            preco(r, QString());
            r.CA6 = QStringLiteral("CLIENTE");
            r.CA1 = QStringLiteral("SEM");
            r.CA7 = QStringLiteral("5");
        }
        out.regs.push_back(r);
    }
    auto instrumento = [&](const char* chave, const char* descricao, FornecInstrumento f) {
        if (f == FornecInstrumento::NaoIncluso)
            return;
        Reg_Aces r = novo(chave);
        r.QUANTIDADE = Q;
        r.DESCRICAO = QString::fromUtf8(descricao);
        r.CA1 = f == FornecInstrumento::WQB ? QStringLiteral("WQB") : QStringLiteral("CLIENTE");
        out.regs.push_back(r);
    };
    instrumento("MANOMETRO", "Manômetro", q.manometro);
    instrumento("MANOVACUOMETRO", "Manovacuômetro", q.manovacuometro);
    if (q.supervisao) {
        Reg_Aces r = novo("SUPMONTAGEM");
        r.QUANTIDADE = Q;
        r.DESCRICAO = QStringLiteral("Supervisão de Montagem/Hora");
        r.CA1 = QStringLiteral("INCLUSO");
        out.regs.push_back(r);
    }
    if (p.pintura == Pintura::Especial) {
        Reg_Aces r = novo("PINTURA");
        r.QUANTIDADE = Q;
        r.DESCRICAO = QStringLiteral("PINTURA ESPECIAL");
        catalogo(r, l.temperatura > 60 ? l.codSymixPnt3 : l.codSymixPnt2, Mensagem("o catálogo não tem pintura especial para a bomba"));
        out.regs.push_back(r);
    }
    // The tests programme's and drawings list's prices, read with the catalogue's guards of the
    // coupling chosen (when not yet kept).
    const db::Leitura protetores = db::doCatalogo(
        QStringLiteral("SELECT COD_SYMIX_PROT_ACO, COD_SYMIX_PROT_LATAO FROM LUVA WHERE COD_SYMIX = ?"), {p.codSymixLuva});
    const bool comProtetor = p.comProtetor && p.fornecLuva == FornecLuva::LuvaWQB;
    ChaveLinha chave = l.chave;
    chave.tipoDatasheet = QStringLiteral("H");
    const Companheiros companheiros =
        precoCompanheiros(db, chave, moeda, l.modelo, q.testes, q.desenhos,
                          comProtetor && !p.codSymixLuva.isEmpty() ? QList<db::Leitura>{protetores} : QList<db::Leitura>{});
    // The guard of the maker's coupling: a coupling the client supplies comes with his guard (the
    // page offers no guard for it), so that no page lists a guard of the maker's for it.
    if (comProtetor) {
        Reg_Aces r = novo("PROTETOR");
        r.QUANTIDADE = Q;
        QString codigo;
        if (!p.codSymixLuva.isEmpty()) {
            const auto luva = db::primeiraDoCatalogo(db, protetores.sql, protetores.valores);
            if (luva && mesmoCodigo(p.materialProtetor, materiaisProtetor().at(0)))
                codigo = db::text(*luva, QStringLiteral("COD_SYMIX_PROT_ACO"));
            else if (luva && mesmoCodigo(p.materialProtetor, materiaisProtetor().at(1)))
                codigo = db::text(*luva, QStringLiteral("COD_SYMIX_PROT_LATAO"));
        }
        catalogo(r, codigo, Mensagem("o catálogo não tem protetor para a luva e o material escolhidos"));
        out.regs.push_back(r);
    }
    if (q.vedacao == Vedacao::SeloMecanico) {
        Reg_Aces r = novo("SELO MECANICO");
        r.QUANTIDADE = Q;
        catalogo(r, q.codSymixSelo, Mensagem("nenhum selo do catálogo escolhido"));
        r.CA1 = q.codApiSelo;
        r.CA2 = q.fabricanteSelo;
        r.CA3 = q.tipoSeloTexto;
        r.CA4 = q.planoApiSelo;
        r.CA5 = q.materialSelo;
        r.CA6 = q.fichaTecSelo;
        r.CA7 = q.tipoSelo == TipoSelo::Especial ? QStringLiteral("ESPECIAL")
                : q.tipoSelo == TipoSelo::Padrao ? QStringLiteral("PADRÃO")
                                                 : QString();
        out.regs.push_back(r);
    }
    // The seal plan goes with a mechanical seal only.
    if (q.vedacao == Vedacao::SeloMecanico && !q.planoApiSelo.trimmed().isEmpty()) {
        Reg_Aces r = novo("PLANO SELAGEM");
        r.QUANTIDADE = Q;
        const QString plano = q.planoApiSelo.trimmed();
        const QString codigo = plano == QLatin1String("11")   ? QStringLiteral("010907552")
                               : plano == QLatin1String("13") ? QStringLiteral("010907560")
                                                              : QString();
        // A plan of the catalogue's is priced from it; any other plan is not priced.
        if (codigo.isEmpty())
            preco(r, codigo);
        else
            catalogo(r, codigo);
        out.regs.push_back(r);
    }
    if (q.testes) {
        Reg_Aces r = linhaDoCompanheiro(QStringLiteral("H"), TipoCompanheiro::Testes, Q);
        const PrecoItens& t = companheiros.testes;
        r.VALOR_UNITARIO = t.total.textoCurto();
        out.semPreco << t.semPreco;
        out.regs.push_back(r);
    }
    if (q.desenhos) {
        Reg_Aces r = linhaDoCompanheiro(QStringLiteral("H"), TipoCompanheiro::Desenhos, Q);
        const PrecoItens& d = companheiros.desenhos;
        r.VALOR_UNITARIO = d.total.textoCurto();
        out.semPreco << d.semPreco;
        out.regs.push_back(r);
    }
    if (l.modelo != kOxragolt && !serieTorvegolt(l.modelo) && motorFornecido) {
        Reg_Aces r = novo("SERVICO CONJUGACAO");
        r.QUANTIDADE = Q;
        r.DESCRICAO = QStringLiteral("SERVIÇO DE CONJUGAÇÃO");
        preco(r, QString());
        out.regs.push_back(r);
    }
    acrescentaOutros(out.regs, q.outros, novo);
    Busca_Precos(db, out.regs, moeda);
    return out;
}

// The pump code of the save: for the series "OXRAGOLT" by motor power and speed, else the loaded one.
QString codigoBombaGravacao(const QSqlDatabase& db, const EstadoEscopo& e)
{
    const Pagina1& p = e.p1;
    if (e.linha.modelo == kOxragolt && !p.potencia.trimmed().isEmpty() && !p.rotacao.trimmed().isEmpty())
        return codigoBombaPorMotor(db, e.linha, p.frequencia, p.potencia, p.rotacao);
    return p.codSymixBomba;
}

} // namespace

std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const EstadoEscopo& e)
{
    return montaLinhas(db, e, codigoBombaGravacao(db, e)).regs;
}

Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoEscopo& estado)
{
    db::Transaction t(db);
    Gravacao g = gravaNaTransacao(db, autor, estado);
    t.commit();
    return g;
}

Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoEscopo& estado)
{
    const ChaveLinha& chave = estado.linha.chave;
    if (!estado.linhaCarregada || chave.numero.isEmpty() || chave.linha <= 0)
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    verificaEntradas(estado);

    // The line, its row locked, with its proposal and its rows: one read.
    const LidoDaLinha& lido = lidoDaPagina(estado.lido);
    const LinhaDoEscopo lidaAgora = leParaAlterar(db, autor, chave).agora;
    const precos::LinhaLida& lida = lidaAgora.linha;

    // The line as it stands now: still a horizontal line of the selection, its pumps and currency.
    EstadoEscopo e = estado;
    const QSqlRecord lp = linhaDaGravacao(lida.linha, chave, QStringLiteral("H"), Mensagem("TipoDataSheet não é Horizontal."));
    e.linha.qtdBombas = qtdBombas(lp, chave);
    e.linha.moeda = db::text(lida.proposta, QStringLiteral("MOEDA"));
    e.linha.chave.tipoDatasheet = QStringLiteral("H");
    auto falha = [&](const QString& passo, const db::DbError& erro) { return falhaGravacao(chave, passo, erro); };

    // Every accessory row of the line goes, whatever its family letter, except the tests rows.
    // The line's price follows its priced rows when the save changes one of them.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Gravacao, lido, lidaAgora);
    // What the replaced rows held, from the locked read; their DELETE goes with the writes.
    GuardadosDaPlanilha guardados = guardadosDaGravacao(lida.acessorios, chave, {});
    const QString codBomba = codigoBombaGravacao(db, e);
    const Linhas linhas = montaLinhas(db, e, codBomba);

    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    const bool selo = q.vedacao == Vedacao::SeloMecanico;
    // The external liquids' figures typed in the units shown, kept in l/min and kgf/cm²; one nobody
    // changed as it was stored.
    const UnidadeGuardada* const unidadesLiquidos[] = {&e.linha.unidades.vazaoLiquido, &e.linha.unidades.pressao,
                                                       &e.linha.unidades.vazaoLiquido, &e.linha.unidades.pressao};
    const auto liquido = [&](const QString& mostrado, size_t i) {
        return figuraAGuardar(*unidadesLiquidos[i], mostrado, q.liquidosCarregados[i]).value_or(0);
    };
    // The HORIZONTAL row, the line's pump code and its motor go with the rows (one round trip on the
    // server). A line without its HORIZONTAL row (made before the row was written with the line) gets
    // one, so that sealing, painting, tests and drawings are not lost.
    const QVariantList chaveHorizontal{chave.numero, chave.linha, chave.versao};
    QList<QPair<db::Pedido, QString>> depois;
    try {
        depois.append({{QStringLiteral("INSERT INTO HORIZONTAL (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET) "
                                       "SELECT ?, CAST(? AS INTEGER), ?, 'H' WHERE NOT EXISTS (SELECT 1 FROM HORIZONTAL WHERE "
                                       "NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND VERSAO_PROPOSTA = ?)"),
                        chaveHorizontal + chaveHorizontal},
                       QStringLiteral("HORIZONTAL")});
        depois.append(
            {{QStringLiteral("UPDATE HORIZONTAL SET PINTURA = ?, PINTURA_NORMA_HOR = ?, ") + colunaDerivada(QStringLiteral("COD_SYMIX_HOR")) +
                  QStringLiteral(", VEDACAO_GAXETA_HOR = ?, "
                             "GAXETA_MAT_HOR = ?, VEDACAO_GAXETA_EXEC_HOR = ?, VEDACAO_LIQ_EXT_HOR = ?, VEDACAO_VAZAO_HOR = ?, "
                             "VEDACAO_PRESSAO_HOR = ?, LIQ_REFRIG_BOMBA_VAZAO = ?, LIQ_REFRIG_BOMBA_PRESSAO = ?, PCQ_HOR = ?, "
                             "DESENHO_HOR = ? WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
              QVariantList{p.pintura == Pintura::Especial ? QStringLiteral("E") : QStringLiteral("P"), db::textNotNull(p.normaPintura),
                           valorDerivado(codBomba), selo ? QStringLiteral("M") : QStringLiteral("G"),
                           selo ? QStringLiteral(" ") : db::textNotNull(q.materialGaxeta),
                           selo ? QStringLiteral(" ") : db::textNotNull(q.execucaoGaxeta),
                           q.liqExtVedacao ? QStringLiteral("S") : QStringLiteral("N"), liquido(q.vedacaoVazao, 0),
                           liquido(q.vedacaoPressao, 1), liquido(q.liqRefrigVazao, 2), liquido(q.liqRefrigPressao, 3),
                           q.testes ? QStringLiteral("S") : QStringLiteral("N"), q.desenhos ? QStringLiteral("S") : QStringLiteral("N")} +
                  chaveHorizontal},
             QStringLiteral("HORIZONTAL")});
    } catch (const db::DbError& erro) {
        throw falha(QStringLiteral("HORIZONTAL"), erro);
    }
    depois.append({{QStringLiteral("UPDATE LINHA_PROPOSTA SET ") + colunaDerivada(QStringLiteral("BOMBA_COD_SYMIX")) +
                        QStringLiteral(" WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                    QVariantList{valorDerivado(codBomba)} + chaveHorizontal},
                   QStringLiteral("LINHA_PROPOSTA")});
    // The motor chosen is the line's ("Sem Motor" leaves no power chosen).
    if (const std::optional<db::Pedido> m = motorEscolhido(motor::potenciasDaProposta(db, lida.proposta), chave, paraNumero(p.potencia)))
        depois.append({*m, QStringLiteral("LINHA_PROPOSTA")});
    // The line read again after the writes, in their round trip.
    Trocas trocados = insereLinhas(db, linhas.regs, e.linha.chave, std::move(guardados), depois, true,
                                   {{pedidoApagaLinhas(chave, {}, true), kAcesLinha}});
    Gravacao g = gravacao(static_cast<int>(linhas.regs.size()), linhas.semPreco, modoProjetista(chave.numero),
                          precosDaLinha.conclui(trocados.semCatalogo, std::move(trocados.linhaDepois)));
    // A motor or coupling left to choose is said, as its pages print it: "a definir".
    g.avisoADefinir = avisoADefinir(linhas.regs);
    return g;
}

// ---------------------------------------------------------------------------------------------
// Deletes

bool temTestes(const QSqlDatabase& db, const ChaveLinha& chave)
{
    const QVariant v = db::scalar(db, QStringLiteral("SELECT TIPO_TESTE FROM SIMPLES_PCQ WHERE ") + kChaveSql + QStringLiteral(" ORDER BY TIPO_TESTE"),
                                  chaveValores(chave));
    return v.isValid() && !v.toString().trimmed().isEmpty();
}

bool temDesenhos(const QSqlDatabase& db, const ChaveLinha& chave)
{
    const QVariant v = db::scalar(db, QStringLiteral("SELECT TIPO_DESENHO FROM SIMPLES_DESENHO WHERE ") + kChaveSql +
                                          QStringLiteral(" ORDER BY TIPO_DESENHO"),
                                  chaveValores(chave));
    return v.isValid() && !v.toString().trimmed().isEmpty();
}

namespace {

// The statements of excluiTestes and excluiDesenhos.
QList<db::Pedido> pedidosExcluiTestes(const ChaveLinha& chave)
{
    return {{QStringLiteral("DELETE FROM SIMPLES_PCQ WHERE ") + kChaveSql, chaveValores(chave)},
            {QStringLiteral("DELETE FROM ") + kAcesLinha + QStringLiteral(" WHERE ") + kChaveSql + QStringLiteral(" AND ") + kCondicaoPcq,
             chaveValores(chave)}};
}

QList<db::Pedido> pedidosExcluiDesenhos(const ChaveLinha& chave)
{
    return {{QStringLiteral("DELETE FROM SIMPLES_DESENHO WHERE ") + kChaveSql, chaveValores(chave)},
            {QStringLiteral("DELETE FROM ") + kAcesLinha + QStringLiteral(" WHERE ") + kChaveSql +
                 QStringLiteral(" AND ACESSORIO_PARA_BOMBA = 'DESENHOS'"),
             chaveValores(chave)}};
}

// The tests or the drawings taken from the line, in one transaction: the line read with its row
// locked (its proposal and rows with it, the rights checked from them), the deletes with the line
// read again, then its price: four round trips and the commit on the server.
TrocasDaLinha retiraCompanheiro(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido,
                                TipoCompanheiro c)
{
    db::Transaction t(db);
    const LinhaDoEscopo agora = leParaAlterar(db, autor, chave).agora;
    // The line's price follows its priced rows when this changes one of them, and says so.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Exclusao, lido, agora);
    ChaveLinha daLinha = chave;
    if (agora.linha.linha)
        daLinha.tipoDatasheet = db::text(*agora.linha.linha, QStringLiteral("TIPO_DATASHEET")).trimmed();
    QList<db::Pedido> exclusoes = c == TipoCompanheiro::Testes ? pedidosExcluiTestes(chave) : pedidosExcluiDesenhos(chave);
    // The tests are no longer ordered: their row goes at once, as the drawings row goes with the
    // drawings, so that the line is not charged for them until its next save.
    if (c == TipoCompanheiro::Testes)
        exclusoes << db::Pedido{QStringLiteral("DELETE FROM ") + kAcesLinha + QStringLiteral(" WHERE ") + kChaveSql +
                                    QStringLiteral(" AND ACESSORIO_PARA_BOMBA = 'TESTES E ENSAIOS'"),
                                chaveValores(chave)};
    if (const std::optional<db::Pedido> e = pedidoEscolhaDaFamilia(daLinha, c, false))
        exclusoes << *e;
    std::vector<QSqlQuery> q = excluiJuntos(db, chave, exclusoes, pedidosLinhaDoEscopo(db, chave));
    TrocasDaLinha trocas = precosDaLinha.conclui({}, linhaDoEscopoDe(chave, q));
    trocas.jaGravado = true;
    t.commit();
    return trocas;
}

} // namespace

void excluiTestes(const QSqlDatabase& db, const ChaveLinha& chave)
{
    excluiJuntos(db, chave, pedidosExcluiTestes(chave));
}

void excluiDesenhos(const QSqlDatabase& db, const ChaveLinha& chave)
{
    excluiJuntos(db, chave, pedidosExcluiDesenhos(chave));
}

TrocasDaLinha apagaTestes(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido)
{
    return retiraCompanheiro(db, autor, chave, lido, TipoCompanheiro::Testes);
}

TrocasDaLinha apagaDesenhos(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido)
{
    return retiraCompanheiro(db, autor, chave, lido, TipoCompanheiro::Desenhos);
}

TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido,
                     const QString& familia)
{
    db::Transaction t(db);
    propostas::exigeAlteracao(db, autor, chave.numero, chave.versao);
    // The line's price follows its priced rows when this changes one of them, and says so.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Exclusao, lido);
    excluiTestes(db, chave);
    excluiDesenhos(db, chave);
    if (familia.isEmpty())
        excluiDaLinha(db, chave, kAcesLinha, QStringLiteral(" AND NOT ") + kCondicaoPcq);
    else
        excluiDaLinha(db, chave, kAcesLinha, QStringLiteral(" AND NOT ") + kCondicaoPcq + QStringLiteral(" AND TIPO_DATASHEET = ?"),
                        {familia});
    TrocasDaLinha trocas = precosDaLinha.conclui();
    t.commit();
    return trocas;
}

} // namespace vortiga::escopo
