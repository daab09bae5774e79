/*
 * Keeps the accessory scope of a vertical pump line as one plain state value and turns it into
 * stored rows and back. A load starts from a fresh state, refuses lines it may not handle, and
 * fills the state either from the catalogue (a line with no rows yet) or from the stored rows. A
 * change on the pages goes through `aplica`, which recomputes what depends on it: motor choices
 * run down a cascade, and the coupling list follows the motor. The save reads the line again under
 * lock, rebuilds the rows from the state with the line's present data, and replaces the old rows
 * within one transaction. Row key words and CA column positions are the contract between writing
 * and loading, so a change to one side needs the same change on the other.
 */
#include "scope/Vertical.h"

#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "pricing/PrecoLinha.h"
#include "scope/Comum.h"
#include "scope/Motores.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <map>

namespace vortiga::escopo::vertical {

namespace {

// The family letter that a loaded line must carry and that the save uses to find its line and
// rows. The load compares it with the trimmed TIPO_DATASHEET, so a stored "V " still counts as
// vertical.
const QString kFamilia = QStringLiteral("V");

// Texts of the supply choices as stored (CA1) and back.
QString textoFornec(Fornec f) { return f == Fornec::WQB ? QStringLiteral("WQB") : f == Fornec::Cliente ? QStringLiteral("CLIENTE") : QString(); }

// The reverse of `textoFornec`. An empty or unknown text reads as not included, the same result as
// a supply that has no row, because `NaoIncluso` is never written as a row by `montaLinhas`.
Fornec fornecDe(const QString& ca1)
{
    if (mesmoCodigo(ca1, QStringLiteral("WQB")))
        return Fornec::WQB;
    if (mesmoCodigo(ca1, QStringLiteral("CLIENTE")))
        return Fornec::Cliente;
    return Fornec::NaoIncluso;
}

// The motor choices as they stand at the moment of the call. The result is a copy, so it must be
// built again after a choice changes; the cascade does so at each step. The class is the
// synchronous speed, not the typed one, and is 0 when the speed belongs to no class.
motor::Filtro filtro(const EstadoVertical& e)
{
    const Tela1& p = e.t1;
    motor::Filtro f;
    f.classe = motor::rotacaoSincrona(p.rotacao, p.frequencia);
    f.frequencia = p.frequencia;
    f.fabricante = p.fabricante;
    f.potencia = p.potencia;
    f.protecao = p.protecao;
    f.carcaca = p.carcaca;
    f.voltagem = p.voltagem;
    return f;
}

// ---------------------------------------------------------------------------------------------
// Coupling

void limpaModelos(Tela2& q)
{
    // Empties what hangs on the chosen maker but leaves the maker and the list of makers alone, so
    // a caller that also wants those reset has to do it itself.
    q.luvaModelos.clear();
    q.luvaModelo.clear();
    q.pesoLuva.clear();
    q.codSymixLuva.clear();
}

// Kept apart from `fabricantesLuva` so that the load can put the very same request into its joint
// catalogue read. If the two texts differed, the later look-up would no longer ask for what was
// read ahead.
db::Leitura leituraFabricantesLuva()
{
    return db::doCatalogo(QStringLiteral("SELECT DISTINCT LUVA_FABRICANTE FROM LUVA"));
}

// The coupling makers, in text order.
QStringList fabricantesLuva(const QSqlDatabase& db)
{
    // Read once for the session.
    const db::Leitura leitura = leituraFabricantesLuva();
    // The query has no ORDER BY, so the order the user sees comes only from `ordena`. The list is
    // a copy, which may be sorted and extended freely.
    QStringList l = db::colunaDoCatalogo(db, leitura.sql, leitura.valores);
    ordena(l);
    return l;
}

// The models of the coupling maker for the motor and the pump shaft, in key order. Without a
// motor power or a coupling speed class there is nothing to match.
std::vector<ModeloLuva> modelosLuva(const QSqlDatabase& db, const EstadoVertical& e)
{
    // Keeps couplings that can carry the motor power, run at the speed class, need no spacer and
    // accept both shafts. Because the bore is tested against each shaft, the larger decides: with
    // a 48 motor shaft and a 55 pump shaft, a coupling with a maximum of 50 passes the first test
    // and fails the second.
    std::vector<ModeloLuva> l;
    const Tela1& p = e.t1;
    const int classe = classeRotacaoLuva(p.rotacao);
    const std::optional<double> potencia = paraNumero(p.potencia);
    if (classe == 0 || !potencia || e.t2.luvaFabricante.isEmpty())
        return l;
    // The shaft is looked up for form V1 with the choices made so far, so an incomplete motor
    // still narrows the list. The pump shaft `diamEixoCon` is 0 when the construction row is
    // absent, and its test then excludes nothing.
    const int eixoMotor = motor::diametroEixo(db, filtro(e), QStringLiteral("V1"), motor::Condicoes::Preenchidas);
    // The catalogue's, read once for the session for these values.
    for (const QSqlRecord& r :
         db::leCatalogo(db,
                        QStringLiteral("SELECT LUVA_MODELO, COD_SYMIX FROM LUVA WHERE LUVA_FABRICANTE = ? AND POTENCIA_LUVA >= ? "
                                       "AND ROTACAO_LUV = ? AND COMPR_ESPACADOR = 0 AND DIAM_MAX_EIXO >= ? "
                                       "AND DIAM_MAX_EIXO >= ? ORDER BY ") +
                            db::ordemBytes(db, QStringLiteral("COD_SYMIX")),
                        {e.t2.luvaFabricante, *potencia, classe, eixoMotor, e.linha.diamEixoCon}))
        l.push_back({r.value(0).toString(), r.value(1).toString()});
    return l;
}

// Weight and code of the model chosen; nothing chosen (or a model not in the list) empties both.
void pesoDoModelo(const QSqlDatabase& db, Tela2& q)
{
    // The search is by model name and takes the first match, so the code comes from the list entry
    // and not from the catalogue again. That is why the load writes the stored code into the list
    // before calling this.
    const auto it = std::find_if(q.luvaModelos.begin(), q.luvaModelos.end(),
                                 [&](const ModeloLuva& m) { return m.modelo == q.luvaModelo; });
    // Weight and code are cleared together: a code left from an earlier model would be priced as
    // the coupling of the line.
    if (q.luvaModelo.isEmpty() || it == q.luvaModelos.end()) {
        q.pesoLuva.clear();
        q.codSymixLuva.clear();
        return;
    }
    // A known model without a weight shows "0", while an empty weight means that no coupling is
    // chosen.
    q.codSymixLuva = it->codigo;
    q.pesoLuva = motor::peso(db, it->codigo);
    if (q.pesoLuva.isEmpty())
        q.pesoLuva = QStringLiteral("0");
}

// The model list rebuilt; the first model chosen (an empty list clears the coupling code).
void selecionaLuvaModelo(const QSqlDatabase& db, EstadoVertical& e)
{
    // Drops the model chosen before, even when the new list still holds it. The load therefore
    // does not use this function: it has to keep the stored model.
    Tela2& q = e.t2;
    q.luvaModelos = modelosLuva(db, e);
    q.luvaModelo = q.luvaModelos.empty() ? QString() : q.luvaModelos.front().modelo;
    pesoDoModelo(db, q);
}

// The guard material: none without a guard; a guard on the maker's coupling with no material yet
// takes the first one offered, so that the save does not leave the guard out for want of a material.
void regraMaterialProtetor(Tela2& q)
{
    // Run after a change of the guard or of the coupling's supply; running it twice changes
    // nothing more. A client's coupling with a guard keeps whatever material it has, since no
    // guard row is written for it.
    if (!q.comProtetor)
        q.materialProtetor.clear();
    else if (q.luva == Fornec::WQB && q.materialProtetor.isEmpty())
        q.materialProtetor = materiaisProtetor().first();
}

// Acts only when the supply is the maker's: the makers are listed anew and the old maker and
// models dropped, so the user has to choose again. For the other supplies the old values stay in
// the state, where `montaLinhas` does not use them.
void fornecLuva(const QSqlDatabase* db, EstadoVertical& e)
{
    Tela2& q = e.t2;
    if (q.luva != Fornec::WQB)
        return;
    q.luvaFabricante.clear();
    q.luvaFabricantes = db ? fabricantesLuva(*db) : QStringList();
    limpaModelos(q);
}

// ---------------------------------------------------------------------------------------------
// Motor cascade

void limpaEletricos(Tela1& p)
{
    // Clears the data that belong to one exact motor, so that none of it outlives a change of the
    // choices above.
    p.forma.clear();
    p.fases.clear();
    p.isolacao.clear();
    p.codSymixMotor.clear();
}

// The order of the values is the order of the cascade, because the steps are compared with `<=`.
// Starting at `Carcacas` (2), the tests against 0 and 1 fail, so powers and protections stay,
// while frames, voltages and electrical data are made again. A new step must be placed where it
// runs.
enum class Passo { Potencias, Protecoes, Carcacas, Voltagens, Eletricos };

// The steps of the cascade from `desde` down; a step whose values are missing leaves its list (and
// the lists below it) empty.
void cascata(const QSqlDatabase& db, EstadoVertical& e, Passo desde)
{
    // Each step clears its list and choice, tests that the choices above are filled, reads the
    // list and selects one entry. The next step calls `filtro` again and so sees that selection.
    // An empty result therefore travels down: no power means no protection, frame, voltage or
    // motor code.
    Tela1& p = e.t1;
    if (desde <= Passo::Potencias) {
        p.potencias.clear();
        p.potencia.clear();
        // Without maker or frequency nothing is read. A consumed power that is no number counts as
        // 0, so it sets no lower bound.
        if (cheio({&p.fabricante, &p.frequencia})) {
            // The line's powers in the catalogue's unit the motors are listed in.
            const motor::Potencias l =
                motor::potencias(db, filtro(e), e.linha.potencias.noCatalogo(e.linha.potenciaConsumida).value_or(0),
                                 e.linha.potencias.noCatalogo(e.linha.potenciaRecomendada));
            // The selection may be -1, when the list has no entry to propose. The power then stays
            // empty although powers are listed, which is the case `motivoPotencias` explains to
            // the user.
            p.potencias = l.potencias;
            p.potencia = l.selecionada >= 0 ? l.potencias.at(l.selecionada) : QString();
        }
    }
    if (desde <= Passo::Protecoes) {
        p.protecoes.clear();
        p.protecao.clear();
        if (cheio({&p.frequencia, &p.fabricante, &p.potencia})) {
            // `value(0)` gives an empty text for an empty list instead of failing, as `at(0)`
            // would. The emptiness tests of the steps below rely on this.
            p.protecoes = motor::protecoes(db, filtro(e));
            p.protecao = p.protecoes.value(0);
        }
    }
    if (desde <= Passo::Carcacas) {
        p.carcacas.clear();
        p.carcaca.clear();
        if (cheio({&p.frequencia, &p.fabricante, &p.protecao, &p.potencia})) {
            p.carcacas = motor::carcacas(db, filtro(e));
            p.carcaca = p.carcacas.value(0);
        }
    }
    if (desde <= Passo::Voltagens) {
        p.voltagens.clear();
        p.voltagem.clear();
        if (cheio({&p.frequencia, &p.fabricante, &p.protecao, &p.potencia, &p.carcaca})) {
            p.voltagens = motor::voltagens(db, filtro(e));
            p.voltagem = p.voltagens.value(0);
        }
    }
    // Runs for each starting step, also `Eletricos`, since a change of any choice names another
    // motor. The code is read only when all six choices are filled; otherwise it stays empty.
    limpaEletricos(p);
    if (cheio({&p.frequencia, &p.potencia, &p.fabricante, &p.protecao, &p.voltagem, &p.carcaca})) {
        const motor::Eletricos m = motor::eletricos(db, filtro(e));
        p.forma = m.forma;
        p.fases = m.fases;
        p.isolacao = m.isolacao;
        p.codSymixMotor = m.codigo;
    }
    // The weight follows the code just found, so this must come after the electrical data. It
    // replaces a weight typed for the previous motor.
    p.pesoMotor = motor::peso(db, p.codSymixMotor);
    // The poles of the synchronous speed of the line's frequency.
    if (!p.rotacao.trimmed().isEmpty() && p.fornecMotor == Fornec::WQB)
        p.polos = motor::polosDaRotacao(p.rotacao, p.frequencia);
    // The coupling follows the motor: a motor left without power leaves no coupling (nor its code).
    if (!e.t2.luvaFabricante.isEmpty())
        selecionaLuvaModelo(db, e);
}

// ---------------------------------------------------------------------------------------------
// Clearing

void zeraComum(EstadoVertical& e)
{
    // Clears the loaded line's data and the choices named below; choices it does not name, such as
    // the column or the foundation ring, keep their values. The load does not depend on this
    // reset, as it begins with `estadoInicial`.
    Tela1& p = e.t1;
    Tela2& q = e.t2;
    // The header lists stay; the line has to be chosen again.
    e.linhaCarregada = false;
    // The key of the line is left in place, so the cleared `linhaCarregada` flag is what makes
    // `exigeLinha` refuse a save after a reset.
    e.linha.tag.clear();
    e.linha.cliente.clear();
    e.linha.qtdBombas.clear();
    p.potenciaConsumida.clear();
    p.rotacao.clear();
    p.frequencia.clear();
    p.fases.clear();
    p.polos.clear();
    p.isolacao.clear();
    p.forma.clear();
    p.pesoMotor.clear();
    p.voltagens.clear();
    p.voltagem.clear();
    p.potencias.clear();
    p.potencia.clear();
    p.fabricantes.clear();
    p.fabricante.clear();
    p.carcacas.clear();
    p.carcaca.clear();
    p.protecoes.clear();
    p.protecao.clear();
    p.eixo.clear();
    p.codSymixMotor.clear();
    for (QString* s : {&p.fabrBG, &p.tipoBG, &p.ptlBG, &p.vazBG, &p.volBG, &p.potBG, &p.voltBG, &p.pressLub, &p.vazLub,
                       &p.marcaLub, &p.tipoLub, &p.volLub, &p.gotej})
        s->clear();
    p.outros = {};
    p.lubrOleo = p.bombaGraxa = p.disLub = Fornec::NaoIncluso;
    // The motor goes back to the maker's supply, unlike the other supplies reset here, which go
    // back to not included.
    p.fornecMotor = Fornec::WQB;

    q.pesoLuva.clear();
    q.tipoManometro.clear();
    q.tipoTrilho.clear();
    q.tipoCone.clear();
    q.tipoCrivo.clear();
    q.materialProtetor.clear();
    q.luvaModelos.clear();
    q.luvaModelo.clear();
    q.luvaFabricantes.clear();
    q.luvaFabricante.clear();
    q.codSymixLuva.clear();
    q.normaPintura.clear();
    q.comProtetor = false;
    q.luva = q.manometro = q.cone = q.trilho = q.crivo = Fornec::NaoIncluso;
}

// ---------------------------------------------------------------------------------------------
// Rows

struct Linhas {
    // The rows to insert, and beside them the items that the tests and drawings prices found
    // without a price, which the save reports with its result.
    std::vector<Reg_Aces> regs;
    QStringList semPreco;
};

// Builds the rows from the state without writing to the database. The pump code is passed in, so
// that the save can store the same code in the row and in the line. Catalogue items are only
// marked for pricing while the rows are built; the last call prices them.
Linhas montaLinhas(const QSqlDatabase& db, const EstadoVertical& e, const QString& codBomba)
{
    Linhas out;
    const Tela1& p = e.t1;
    const Tela2& q = e.t2;
    const LinhaEscopo& l = e.linha;
    // The number of pumps as text, the quantity of the rows made here. Other items may carry their
    // own quantity and fall back on this one.
    const QString Q = l.qtdBombas;
    const QString moeda = l.moeda;
    // The key words must be spelled exactly as `carregaLinha` asks for them. A word changed only
    // here would be saved and then not restored.
    auto novo = [](const char* chave) {
        Reg_Aces r;
        Inic_Reg_Aces(r);
        r.ACESSORIO_PARA_BOMBA = QString::fromUtf8(chave);
        return r;
    };
    // An item of the maker's the page chose from the catalogue: priced with the other rows' in one
    // read of the catalogue (Busca_Precos), once they are all made.
    auto catalogo = [&](Reg_Aces& r, const QString& codigo, const Mensagem& semCodigo = {}) {
        precoAdiadoDoCatalogo(r, codigo, semCodigo);
    };
    // A supply chosen "WQB" or "Cliente" writes its row, CA1 naming the supplier, so that the choice
    // reopens as chosen and every page names the client's item his (the save stores it without a
    // price); "Não incluso" writes none.
    auto fornecido = [&](const char* chave, Fornec f) -> Reg_Aces* {
        // A null pointer tells the caller that no row exists, hence the `if` around each use that
        // fills more columns.
        if (f == Fornec::NaoIncluso)
            return nullptr;
        Reg_Aces r = novo(chave);
        r.QUANTIDADE = Q;
        r.CA1 = textoFornec(f);
        // The returned pointer goes into the vector and is valid only until the next `push_back`,
        // which may move the rows. Fill the row at once and do not keep the pointer across another
        // row.
        out.regs.push_back(r);
        return &out.regs.back();
    };
    // A row with only its CA1 (and the type field when given).
    auto simples = [&](const char* chave, Fornec f, const QString* tipo = nullptr) {
        // The type is stored for a client's item as well, not only for the maker's, so it comes
        // back when the line is opened.
        if (Reg_Aces* r = fornecido(chave, f); r && tipo)
            r->CA2 = *tipo;
    };
    ChaveLinha chave = l.chave;
    chave.tipoDatasheet = kFamilia;
    // The tests programme's and drawings list's prices, read with the catalogue's guards of the
    // coupling chosen (when not yet kept): one round trip.
    const bool comProtetor = q.luva == Fornec::WQB && q.comProtetor && !q.codSymixLuva.isEmpty();
    // The request is built in any case but read only with a guard to price. It is handed to the
    // companions' price read and asked again further down with the same text and values.
    const db::Leitura protetores = db::doCatalogo(
        QStringLiteral("SELECT COD_SYMIX_PROT_ACO, COD_SYMIX_PROT_LATAO FROM LUVA WHERE COD_SYMIX = ?"), {q.codSymixLuva});
    const Companheiros companheiros = precoCompanheiros(db, chave, moeda, l.modelo, q.testes, q.desenhos,
                                                        comProtetor ? QList<db::Leitura>{protetores} : QList<db::Leitura>{});

    simples("ANEL FUNDACAO", q.anel);
    {
        // This is the only row written whatever the choices are. A saved line thus has at least
        // one row, which lets the load take an empty set of rows as a line not yet saved.
        Reg_Aces r = novo("BOMBA");
        r.DESCRICAO = QStringLiteral("BOMBEADOR");
        r.QUANTIDADE = Q;
        catalogo(r, codBomba,
                 Mensagem("o catálogo não tem a bomba %1 %2 nos materiais %3").arg(l.modelo).arg(l.tamanho).arg(l.combMatl));
        out.regs.push_back(r);
    }
    if (Reg_Aces* r = fornecido("BOMBA DE GRAXA", p.bombaGraxa)) {
        r->CA2 = p.fabrBG;
        r->CA3 = p.tipoBG;
        // Number fields pass through `numeroGuardado` here and through `numeroMostrado` in the
        // load. A field converted on one side only would change its written form between saving
        // and opening.
        r->CA4 = numeroGuardado(p.ptlBG);
        r->CA5 = numeroGuardado(p.vazBG);
        r->CA6 = numeroGuardado(p.volBG);
        r->CA7 = numeroGuardado(p.potBG);
        r->CA8 = p.voltBG;
    }
    simples("COLUNA", p.coluna);
    simples("CONE DE ENTRADA", q.cone, &q.tipoCone);
    simples("CRIVO DE SUCCAO", q.crivo, &q.tipoCrivo);
    if (q.desenhos) {
        // The price is the total worked out for the drawings list, not a catalogue price, and the
        // items without a price join the report of the save.
        Reg_Aces r = linhaDoCompanheiro(kFamilia, TipoCompanheiro::Desenhos, Q);
        const PrecoItens& d = companheiros.desenhos;
        r.VALOR_UNITARIO = d.total.textoCurto();
        out.semPreco << d.semPreco;
        out.regs.push_back(r);
    }
    if (Reg_Aces* r = fornecido("DISP. LUB. AGUA", p.disLub)) {
        r->CA2 = numeroGuardado(p.pressLub);
        r->CA3 = numeroGuardado(p.vazLub);
    }
    simples("LANTERNA", p.lanterna);
    if (Reg_Aces* r = fornecido("LUBRIF. PARA OLEO", p.lubrOleo)) {
        r->CA2 = p.marcaLub;
        r->CA3 = p.tipoLub;
        r->CA4 = numeroGuardado(p.volLub);
        r->CA5 = p.gotej;
    }
    if (q.luva == Fornec::WQB) {
        Reg_Aces r = novo("LUVA ELASTICA");
        r.QUANTIDADE = Q;
        catalogo(r, q.codSymixLuva, Mensagem("nenhuma luva do catálogo escolhida"));
        r.CA1 = QStringLiteral("WQB");
        // The load takes only "C" as a coupling with guard. The material is stored just for that
        // case, so a material left in the state does not reach a row marked "S".
        r.CA2 = q.comProtetor ? QStringLiteral("C") : QStringLiteral("S");
        r.CA3 = q.comProtetor ? q.materialProtetor : QString();
        r.CA4 = q.luvaFabricante;
        r.CA5 = q.luvaModelo;
        r.CA6 = numeroGuardado(q.pesoLuva);
        out.regs.push_back(r);
    } else {
        // The client's coupling: named, not sold; its guard is his too.
        fornecido("LUVA ELASTICA", q.luva);
    }
    simples("MANIFOLD", p.manifold);
    simples("MANOMETRO", q.manometro, &q.tipoManometro);
    // An excluded motor writes no row, and on a saved line the load reads that absence as not
    // included.
    if (p.fornecMotor != Fornec::NaoIncluso) {
        Reg_Aces r = novo("MOTOR");
        r.QUANTIDADE = Q;
        if (p.fornecMotor == Fornec::WQB) {
            catalogo(r, p.codSymixMotor, Mensagem("nenhum motor do catálogo escolhido"));
        } else {
            // The client's motor is named, not sold.
            r.CODIGO_SYMIX = p.codSymixMotor;
            r.VALOR_UNITARIO = QStringLiteral("0");
        }
        // The position of each value is fixed by the load, which reads columns 1 to 14 in this
        // same order. A value moved here must move there too, and rows already stored keep the old
        // places.
        r.CA1 = textoFornec(p.fornecMotor);
        r.CA2 = numeroGuardado(p.potencia);
        r.CA3 = p.voltagem;
        r.CA4 = p.fabricante;
        r.CA5 = numeroGuardado(p.rotacao);
        r.CA6 = p.fases;
        r.CA7 = p.polos;
        r.CA8 = p.carcaca;
        r.CA9 = p.isolacao;
        r.CA10 = p.protecao;
        r.CA11 = p.forma;
        r.CA12 = p.eixo;
        r.CA13 = numeroGuardado(p.pesoMotor);
        r.CA14 = p.classArea;
        out.regs.push_back(r);
    }
    // An item without quantity takes the pumps'.
    acrescentaOutros(out.regs, p.outros, novo, &Q);
    // The row itself is the choice: the load takes the presence of PINTURA as special painting, so
    // standard painting must write none.
    if (q.pintura == Pintura::Especial) {
        Reg_Aces r = novo("PINTURA");
        r.DESCRICAO = QStringLiteral("Pintura Especial");
        r.QUANTIDADE = Q;
        r.CA1 = q.normaPintura;
        out.regs.push_back(r);
    }
    // The guard of the maker's coupling, by the coupling's own guard code for the material.
    if (comProtetor) {
        // The position in `materiaisProtetor` selects the column: entry 0 takes the steel code,
        // entry 1 the brass code. Reordering that list would sell the wrong guard.
        const auto luva = db::primeiraDoCatalogo(db, protetores.sql, protetores.valores);
        QString codigo;
        if (luva && mesmoCodigo(q.materialProtetor, materiaisProtetor().value(0)))
            codigo = db::text(*luva, QStringLiteral("COD_SYMIX_PROT_ACO")).trimmed();
        else if (luva && mesmoCodigo(q.materialProtetor, materiaisProtetor().value(1)))
            codigo = db::text(*luva, QStringLiteral("COD_SYMIX_PROT_LATAO")).trimmed();
        // A coupling without a guard code for the chosen material gets no PROTETOR row. The choice
        // itself still stands in CA2 and CA3 of the coupling row, from which the load restores it.
        if (!codigo.isEmpty()) {
            Reg_Aces r = novo("PROTETOR");
            r.QUANTIDADE = Q;
            catalogo(r, codigo);
            out.regs.push_back(r);
        }
    }
    // Like SERVICO CONJUGACAO below, this row is a yes by its presence: the load only asks whether
    // it exists.
    if (q.supMontagem) {
        Reg_Aces r = novo("SUPMONTAGEM");
        r.DESCRICAO = QStringLiteral("Supervisão de Montagem");
        r.QUANTIDADE = Q;
        out.regs.push_back(r);
    }
    if (q.conjugacao) {
        Reg_Aces r = novo("SERVICO CONJUGACAO");
        r.DESCRICAO = QStringLiteral("Serviço de Conjugação");
        r.QUANTIDADE = Q;
        out.regs.push_back(r);
    }
    if (q.testes) {
        Reg_Aces r = linhaDoCompanheiro(kFamilia, TipoCompanheiro::Testes, Q);
        const PrecoItens& t = companheiros.testes;
        r.VALOR_UNITARIO = t.total.textoCurto();
        out.semPreco << t.semPreco;
        out.regs.push_back(r);
    }
    simples("TRILHO FUNDACAO", q.trilho, &q.tipoTrilho);
    simples("TUBO ELEVACAO", p.tuboElevacao);
    // Has to stay after the last row is added, because it fills in the prices that were deferred.
    // A catalogue row added after this call would remain unpriced.
    Busca_Precos(db, out.regs, moeda);
    return out;
}

// The pump code of the line: the first BOMBA_SYMIX row of model, size and materials in key order.
QString codigoBomba(const QSqlDatabase& db, const LinhaEscopo& l)
{
    // Ordering by bytes makes the first row the same one on each call when several codes share
    // model, size and materials, without depending on the database's text collation.
    return db::escalarDoCatalogo(db,
                                 QStringLiteral("SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND "
                                                "COMB_MATL = ? ORDER BY ") + db::ordemBytes(db, QStringLiteral("COD_SYMIX_BOMBA")),
                                 {l.modelo, l.tamanho, l.combMatl})
        .toString()
        .trimmed();
}

} // namespace

// ---------------------------------------------------------------------------------------------

const QStringList& eixosMotor()
{
    // `aplica` compares the shaft with entry 0, "Oco", to drop the coupling, so the order of the
    // entries matters.
    static const QStringList l{QStringLiteral("Oco"), QStringLiteral("Sólido")};
    return l;
}

const QStringList& voltagens()
{
    static const QStringList l{QStringLiteral("220"), QStringLiteral("380 ")};
    return l;
}

const QStringList& modelosLuvaIniciais()
{
    static const QStringList l{QStringLiteral("WQB"), QStringLiteral("Vulkan"), QStringLiteral("Falk"),
                               QStringLiteral("Flexibox"), QStringLiteral("Outros(especificar)")};
    return l;
}

EstadoVertical estadoInicial()
{
    // The guard rule is applied at once, so that a new state already satisfies what later changes
    // keep true.
    EstadoVertical e;
    regraMaterialProtetor(e.t2);
    return e;
}

void zera(EstadoVertical& e)
{
    zeraComum(e);
    regraMaterialProtetor(e.t2);
}

int classeRotacaoLuva(const QString& rotacao)
{
    // The speed as the screen shows and takes it, in the interface language.
    const numero::Leitura l = numero::le(rotacao, numero::Campo::inteiro().entre(0, 1e9));
    // The upper limit of 1e9 keeps the conversion to `int` in range. Text that is no whole number
    // gives 0, which callers treat as no coupling class. The `escopo::` prefix is needed because
    // this function hides the one of the same name outside.
    return l.valor ? escopo::classeRotacaoLuva(static_cast<int>(*l.valor)) : 0;
}

std::optional<Mensagem> exigeLinha(const EstadoVertical& e)
{
    // A key alone is not enough, since a reset keeps it; the flag has to be set as well. The
    // message is returned and not thrown, so the caller decides how to show it.
    if (e.linhaCarregada && !e.linha.chave.numero.isEmpty() && e.linha.chave.linha > 0)
        return std::nullopt;
    return Mensagem("DataSheet da Proposta Inexistente!");
}

// ---------------------------------------------------------------------------------------------
// Changes

void aplica(const QSqlDatabase& db, EstadoVertical& e, Mudanca m)
{
    // Expects the new value to be in the state already, because the cascade reads it from there.
    // Each motor choice restarts one step below itself: a new protection keeps powers and
    // protections and renews frames, voltages and electrical data.
    Tela1& p = e.t1;
    Tela2& q = e.t2;
    switch (m) {
    case Mudanca::FornecMotor: break; // enabling only
    case Mudanca::Fabricante: cascata(db, e, Passo::Potencias); break;
    case Mudanca::Potencia: cascata(db, e, Passo::Protecoes); break;
    case Mudanca::Protecao: cascata(db, e, Passo::Carcacas); break;
    case Mudanca::Carcaca: cascata(db, e, Passo::Voltagens); break;
    case Mudanca::Voltagem: cascata(db, e, Passo::Eletricos); break;
    // A hollow shaft takes the pump shaft directly, so the coupling is dropped. Changing the
    // supply is enough: without it `montaLinhas` writes neither coupling nor guard, whatever else
    // is still filled in.
    case Mudanca::EixoMotor:
        if (p.eixo == eixosMotor().at(0))
            q.luva = Fornec::NaoIncluso;
        break;
    // The makers are renewed before the guard rule, which looks at the supply. On a change to the
    // maker's coupling with a guard wanted, the rule fills in a missing material.
    case Mudanca::FornecLuva:
        fornecLuva(&db, e);
        regraMaterialProtetor(q);
        break;
    case Mudanca::LuvaFabricante: selecionaLuvaModelo(db, e); break;
    case Mudanca::LuvaModelo: pesoDoModelo(db, q); break;
    case Mudanca::Protetor: regraMaterialProtetor(q); break;
    // The standard is dropped with the special painting, so it does not come back if special is
    // chosen again later.
    case Mudanca::Pintura:
        if (q.pintura == Pintura::Padrao)
            q.normaPintura.clear();
        break;
    }
}

Motivo motivoPotencias(const EstadoVertical& e)
{
    const Tela1& p = e.t1;
    auto motivo = [](MotivoLista c, Mensagem m) { return Motivo{c, std::move(m)}; };
    // Nothing needs explaining when no line is loaded, the motor is not the maker's, or a power is
    // chosen.
    if (!e.linhaCarregada || p.fornecMotor != Fornec::WQB || !p.potencia.trimmed().isEmpty())
        return {};
    // With 15 and 22 listed and 30 recommended, both are below and the message appears. With 15,
    // 22 and 30, the last is not below, so no reason is given and the user simply has to choose. A
    // listed text that is no number also counts as not below.
    if (!p.potencias.isEmpty()) {
        // Something listed, nothing chosen: the recommended power is above every listed one.
        const bool todasAbaixo = std::all_of(p.potencias.begin(), p.potencias.end(), [&](const QString& t) {
            const std::optional<double> v = paraNumero(t);
            return v && *v < e.linha.potencias.noCatalogo(e.linha.potenciaRecomendada);
        });
        if (!todasAbaixo)
            return {};
        return motivo(MotivoLista::RecomendadaAcima,
                      Mensagem("A potência recomendada %1 está acima das potências listadas")
                          .arg(comVirgula(e.linha.potencias.noCatalogo(e.linha.potenciaRecomendada))));
    }
    // From here the list is empty. The tests go from the missing inputs to the speed class, and
    // the last message is left for a complete set of inputs that matches no motor, so the user is
    // told the first thing to put right.
    if (p.fabricante.trimmed().isEmpty())
        return motivo(MotivoLista::SemFabricante, Mensagem("Escolha o fabricante do motor"));
    if (p.frequencia.trimmed().isEmpty())
        return motivo(MotivoLista::SemFrequencia, Mensagem("A linha não tem frequência"));
    if (p.rotacao.trimmed().isEmpty())
        return motivo(MotivoLista::SemRotacao, Mensagem("A linha não tem rotação"));
    if (motor::rotacaoSincrona(p.rotacao, p.frequencia) == 0)
        return motivo(MotivoLista::RotacaoForaDasClasses, Mensagem("Nenhuma classe de motor para a rotação %1").arg(p.rotacao.trimmed()));
    return motivo(MotivoLista::SemMotor, Mensagem("Nenhum motor deste fabricante para esta rotação, frequência e potência consumida"));
}

// Follows the conditions of `modelosLuva`: each early return there has its reason here, and the
// last message stands for a query without rows. A condition added there needs its own test here,
// or the user gets the wrong reason.
Motivo motivoModelosLuva(const EstadoVertical& e)
{
    const Tela1& p = e.t1;
    const Tela2& q = e.t2;
    auto motivo = [](MotivoLista c, Mensagem m) { return Motivo{c, std::move(m)}; };
    if (!e.linhaCarregada || q.luva != Fornec::WQB || !q.luvaModelos.empty())
        return {};
    if (p.rotacao.trimmed().isEmpty())
        return motivo(MotivoLista::SemRotacao, Mensagem("A linha não tem rotação"));
    // A speed no coupling class takes lists no coupling of any maker: said first.
    if (classeRotacaoLuva(p.rotacao) == 0)
        return motivo(MotivoLista::RotacaoForaDasLuvas, motivoSemClasseLuva(p.rotacao));
    if (q.luvaFabricante.trimmed().isEmpty())
        return motivo(MotivoLista::SemFabricanteLuva, Mensagem("Escolha o fabricante da luva"));
    if (!paraNumero(p.potencia))
        return motivo(MotivoLista::SemPotencia, Mensagem("Escolha a potência do motor"));
    return motivo(MotivoLista::SemLuva, Mensagem("Nenhuma luva deste fabricante para a potência, a rotação e os eixos do motor e da bomba"));
}

// Worked out from the state on each call and stored nowhere, so it cannot fall out of step. Detail
// fields open only for the maker's supply; a client's item leaves them locked with their values
// kept.
Habilitacao habilitacao(const EstadoVertical& e)
{
    const Tela1& p = e.t1;
    const Tela2& q = e.t2;
    Habilitacao h;
    h.motor = p.fornecMotor == Fornec::WQB;
    h.bombaGraxa = p.bombaGraxa == Fornec::WQB;
    h.disLub = p.disLub == Fornec::WQB;
    h.lubrOleo = p.lubrOleo == Fornec::WQB;
    h.tipoCrivo = q.crivo == Fornec::WQB;
    h.tipoCone = q.cone == Fornec::WQB;
    h.tipoTrilho = q.trilho == Fornec::WQB;
    h.tipoManometro = q.manometro == Fornec::WQB;
    h.luva = q.luva == Fornec::WQB;
    h.materialProtetor = h.luva && q.comProtetor;
    h.normaPintura = q.pintura == Pintura::Especial;
    h.pcq = q.testes;
    h.botaoDesenhos = q.desenhos;
    return h;
}

// ---------------------------------------------------------------------------------------------
// The load

Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha)
{
    // Everything is restored into a local value. If a check or read throws, the caller's own state
    // is untouched.
    Carga c;
    c.estado = estadoInicial();
    EstadoVertical& e = c.estado;
    LinhaEscopo& l = e.linha;
    Tela1& p = e.t1;
    Tela2& q = e.t2;
    l.chave = {numero, versao, linha, {}};
    // The line's own rows and what the page read of them: one round trip.
    const LeituraDaLinha lida = leLinhaDaPagina(db, l.chave, formaDaLinha(db, kFamilia));
    // The check of the read and of the user's rights comes before any value of the line is used.
    // It also fills in the client and the currency.
    exigeLeituraDaLinha(db, autor, l.chave, lida, l.cliente, l.moeda);
    e.lido = lida.lido;

    const QSqlRecord lp = leLinhaProposta(lida.linha, l.chave);
    l.tipoSelecao = db::text(lp, QStringLiteral("TIPO_SELECAO")).trimmed();
    // Both refusals return before `linhaCarregada` is set, so the state handed back with the
    // message cannot be saved.
    if (foraDoVortiga(lp)) {
        c.resultado = ResultadoCarga::ForaDoVortiga;
        c.aviso = avisoForaDoVortiga();
        return c;
    }
    // Within this function the name means reading a number column of the line. It hides the
    // function `montaLinhas` uses, which turns a shown number into its stored form.
    auto numeroGuardado = [&](const char* col) { return numeroDaLinha(lp, col, l.chave); };
    l.chave.tipoDatasheet = db::text(lp, QStringLiteral("TIPO_DATASHEET")).trimmed();
    l.tag = db::text(lp, QStringLiteral("TAG"));
    l.qtdBombas = textoNumero(lp.value(QStringLiteral("QTD_BOMBAS")));
    l.modelo = db::text(lp, QStringLiteral("MODELO"));
    l.tamanho = db::text(lp, QStringLiteral("TAMANHO"));
    // Cut to whole degrees, not rounded: 80.9 becomes 80. A null temperature becomes 0.
    l.temperatura = static_cast<int>(std::trunc(numeroGuardado("TEMPERATURA_OPERACAO").value_or(0)));
    l.combMatl = db::text(lp, QStringLiteral("COMB_MATLS"));
    l.roscadaFlangeada = db::text(lp, QStringLiteral("ROSCADA_FLANGEADA"));
    l.frequencia = db::text(lp, QStringLiteral("FREQUENCIA")).trimmed();
    if (l.chave.tipoDatasheet != kFamilia) {
        c.resultado = ResultadoCarga::OutraFamilia;
        c.aviso = Mensagem("TipoDataSheet não é Vertical.");
        return c;
    }
    // The catalogue's rows the page shows, read together (those the session keeps not asked again):
    // the construction row, the motor makers, the motors of the line's speed class, the coupling makers.
    const db::Leitura construtivo =
        db::doCatalogo(QStringLiteral("SELECT DIAM_EIXO_CON FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"), {l.modelo, l.tamanho});
    {
        // Only fills the session's catalogue store in one go; the values are taken out by the
        // single look-ups further down.
        QList<db::Leitura> catalogo{construtivo, motor::leituraFabricantes(), leituraFabricantesLuva()};
        // The class of the line's speed, as the page's motor lists take it.
        const std::optional<double> rotacao = numeroGuardado("ROTACAO_NOMINAL");
        // Written exactly as the page will show the speed, cut to a whole number, so the class
        // found here is the one the motor lists ask for later. An empty speed or one outside the
        // classes adds no motor read.
        const QString mostrada = rotacao ? QString::number(static_cast<int>(std::trunc(*rotacao))) : QString();
        if (const int classe = motor::rotacaoSincrona(mostrada, l.frequencia); classe > 0)
            catalogo << motor::leituraMotoresDaClasse(db, classe);
        db::leJuntos(db, catalogo);
    }
    const auto cons = db::primeiraDoCatalogo(db, construtivo.sql, construtivo.valores);
    l.diamEixoCon = cons ? cons->value(0).toInt() : 0;
    const std::optional<double> absorvida = numeroGuardado("POTENCIA_ABSORVIDA_NOMINAL");
    l.potenciaConsumida = absorvida ? motor::corteDuasCasas(*absorvida) : QString();
    // A null speed becomes 0 here but an empty text in the page's field below. The difference
    // matters: `motivoPotencias` then says that the line has no speed, rather than that no class
    // fits 0.
    l.rotacaoNominal = static_cast<int>(std::trunc(numeroGuardado("ROTACAO_NOMINAL").value_or(0)));
    l.motorRecomendado = textoNumero(lp.value(QStringLiteral("MOTOR_RECOMENDADO")));
    l.potenciaRecomendada = numeroGuardado("MOTOR_RECOMENDADO").value_or(0);
    // Must be set before the cascade and the stored motor lists, which convert the line's powers
    // to the catalogue's unit through it.
    l.potencias = motor::potenciasDaProposta(db, lida.proposta);
    // Set only now, once the line has passed both refusals; the reasons for empty lists and the
    // save depend on it.
    e.linhaCarregada = true;

    p.potenciaConsumida = l.potenciaConsumida;
    p.rotacao = lp.value(QStringLiteral("ROTACAO_NOMINAL")).isNull() ? QString() : QString::number(l.rotacaoNominal);
    p.frequencia = l.frequencia;

    // The line's vertical rows by key word.
    const LinhasGravadas linhas(lida.acessorios, kFamilia);
    if (linhas.vazia()) {
        // A line never saved: the first maker and the cascade below it.
        p.fabricantes = motor::fabricantes(db);
        p.fabricante = p.fabricantes.value(0);
        // A full cascade proposes the first motor that fits the line. The coupling maker is still
        // empty in a new state, so no coupling is proposed with it.
        cascata(db, e, Passo::Potencias);
        return c;
    }
    auto linhaDe = [&](const char* chave) { return linhas.linha(chave); };
    const auto ca = &LinhasGravadas::ca;

    // The stored values are put back as they are, without running the cascade, so a later change
    // of the catalogue does not alter a saved motor.
    if (const auto r = linhaDe("MOTOR")) {
        p.fornecMotor = fornecDe(ca(*r, 1));
        p.potencia = numeroMostrado(ca(*r, 2));
        p.voltagem = ca(*r, 3);
        p.fabricante = ca(*r, 4);
        // A row without a speed leaves the line's nominal speed in place instead of emptying the
        // field.
        if (!ca(*r, 5).trimmed().isEmpty())
            p.rotacao = numeroMostrado(ca(*r, 5).trimmed());
        p.fases = ca(*r, 6);
        p.polos = ca(*r, 7);
        p.carcaca = ca(*r, 8);
        p.isolacao = ca(*r, 9);
        p.protecao = ca(*r, 10);
        p.forma = ca(*r, 11);
        p.eixo = ca(*r, 12);
        p.pesoMotor = numeroMostrado(ca(*r, 13));
        p.classArea = ca(*r, 14);
        p.codSymixMotor = db::text(*r, QStringLiteral("CODIGO_SYMIX")).trimmed();
    } else {
        // Set explicitly, because a saved line without this row has been saved with the motor
        // excluded.
        p.fornecMotor = Fornec::NaoIncluso;
    }
    // The motor lists from the catalogue for the stored choices, each holding its stored entry.
    p.fabricantes = motor::fabricantes(db);
    // One filter serves the four lists, since only lists are filled here and no choice changes.
    // The cascade cannot do this, as it selects a new entry at each step.
    const motor::Filtro f = filtro(e);
    if (cheio({&p.fabricante, &p.frequencia}))
        p.potencias = motor::potencias(db, f, l.potencias.noCatalogo(p.potenciaConsumida).value_or(0),
                                       l.potencias.noCatalogo(l.potenciaRecomendada))
                          .potencias;
    if (cheio({&p.fabricante, &p.frequencia, &p.potencia}))
        p.protecoes = motor::protecoes(db, f);
    if (cheio({&p.fabricante, &p.frequencia, &p.potencia, &p.protecao}))
        p.carcacas = motor::carcacas(db, f);
    if (cheio({&p.fabricante, &p.frequencia, &p.potencia, &p.protecao, &p.carcaca}))
        p.voltagens = motor::voltagens(db, f);
    // Has to follow the catalogue reads, which assign whole lists and would overwrite an entry
    // added earlier.
    garanteNaLista(p.fabricantes, p.fabricante, true);
    garanteNaLista(p.potencias, p.potencia, true);
    garanteNaLista(p.protecoes, p.protecao, true);
    garanteNaLista(p.carcacas, p.carcaca, true);
    garanteNaLista(p.voltagens, p.voltagem, true);

    if (const auto r = linhaDe("ANEL FUNDACAO"))
        q.anel = fornecDe(ca(*r, 1));
    if (const auto r = linhaDe("BOMBA DE GRAXA")) {
        p.bombaGraxa = fornecDe(ca(*r, 1));
        p.fabrBG = ca(*r, 2);
        p.tipoBG = ca(*r, 3);
        p.ptlBG = numeroMostrado(ca(*r, 4));
        p.vazBG = numeroMostrado(ca(*r, 5));
        p.volBG = numeroMostrado(ca(*r, 6));
        p.potBG = numeroMostrado(ca(*r, 7));
        p.voltBG = ca(*r, 8);
    }
    if (const auto r = linhaDe("COLUNA"))
        p.coluna = fornecDe(ca(*r, 1));
    if (const auto r = linhaDe("CONE DE ENTRADA")) {
        q.cone = fornecDe(ca(*r, 1));
        q.tipoCone = ca(*r, 2);
    }
    if (const auto r = linhaDe("CRIVO DE SUCCAO")) {
        q.crivo = fornecDe(ca(*r, 1));
        q.tipoCrivo = ca(*r, 2);
    }
    // The presence of the row is the whole answer, unlike the tests row below, whose CA1 is read
    // too.
    q.desenhos = linhaDe("DESENHOS").has_value();
    if (const auto r = linhaDe("DISP. LUB. AGUA")) {
        p.disLub = fornecDe(ca(*r, 1));
        p.pressLub = numeroMostrado(ca(*r, 2));
        p.vazLub = numeroMostrado(ca(*r, 3));
    }
    if (const auto r = linhaDe("LANTERNA"))
        p.lanterna = fornecDe(ca(*r, 1));
    if (const auto r = linhaDe("LUBRIF. PARA OLEO")) {
        p.lubrOleo = fornecDe(ca(*r, 1));
        p.marcaLub = ca(*r, 2);
        p.tipoLub = ca(*r, 3);
        p.volLub = numeroMostrado(ca(*r, 4));
        p.gotej = ca(*r, 5);
    }
    // Needs the motor restored first, because the coupling models are matched by its power, speed
    // and shaft.
    if (const auto r = linhaDe("LUVA ELASTICA")) {
        q.luva = fornecDe(ca(*r, 1));
        // Clears the maker and the models, so it must run before the stored maker and model are
        // put back.
        fornecLuva(&db, e);
        q.comProtetor = mesmoCodigo(ca(*r, 2), QStringLiteral("C"));
        q.materialProtetor = q.comProtetor ? ca(*r, 3) : QString();
        // A row marked with a guard but holding no material takes the first one offered, so that
        // the next save can find a guard code.
        regraMaterialProtetor(q);
        q.luvaFabricante = ca(*r, 4);
        garanteNaLista(q.luvaFabricantes, q.luvaFabricante, true);
        // Asked with the stored maker already in the state; without one the list comes back empty,
        // as it does for a client's coupling.
        q.luvaModelos = modelosLuva(db, e);
        const QString modelo = ca(*r, 5);
        const QString codigo = db::text(*r, QStringLiteral("CODIGO_SYMIX")).trimmed();
        // The stored model with its stored code, also when the catalogue no longer lists it.
        auto it = std::find_if(q.luvaModelos.begin(), q.luvaModelos.end(), [&](const ModeloLuva& m) { return m.modelo == modelo; });
        // If the row holds model "A90" and the catalogue now lists only "A80", "A90" is put in
        // front with the stored code. If "A90" is still listed, only its code is replaced by the
        // stored one, provided that is not empty.
        if (!modelo.isEmpty() && it == q.luvaModelos.end())
            q.luvaModelos.insert(q.luvaModelos.begin(), ModeloLuva{modelo, codigo});
        else if (it != q.luvaModelos.end() && !codigo.isEmpty())
            it->codigo = codigo;
        q.luvaModelo = !modelo.isEmpty() ? modelo : q.luvaModelos.empty() ? QString() : q.luvaModelos.front().modelo;
        // Takes code and weight from the entry prepared above; the stored weight is applied after
        // it, as this call would overwrite it.
        pesoDoModelo(db, q);
        // The weight the line stored with its coupling, typed or the catalogue's, is shown again.
        if (!ca(*r, 6).trimmed().isEmpty())
            q.pesoLuva = numeroMostrado(ca(*r, 6));
    }
    if (const auto r = linhaDe("MANIFOLD"))
        p.manifold = fornecDe(ca(*r, 1));
    if (const auto r = linhaDe("MANOMETRO")) {
        q.manometro = fornecDe(ca(*r, 1));
        q.tipoManometro = ca(*r, 2);
    }
    leOutros(linhas, p.outros);
    if (const auto r = linhaDe("PINTURA")) {
        q.pintura = Pintura::Especial;
        q.normaPintura = ca(*r, 1);
    }
    q.supMontagem = linhaDe("SUPMONTAGEM").has_value();
    q.conjugacao = linhaDe("SERVICO CONJUGACAO").has_value();
    // The row alone is not enough: the tests count as chosen only when CA1 reads "COM".
    if (const auto r = linhaDe("TESTES E ENSAIOS"))
        q.testes = mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
    if (const auto r = linhaDe("TRILHO FUNDACAO")) {
        q.trilho = fornecDe(ca(*r, 1));
        q.tipoTrilho = ca(*r, 2);
    }
    if (const auto r = linhaDe("TUBO ELEVACAO"))
        p.tuboElevacao = fornecDe(ca(*r, 1));
    return c;
}

// ---------------------------------------------------------------------------------------------
// Save

std::vector<CampoNumero> numeros(const EstadoVertical& e)
{
    // The entries hold the addresses of the state's own fields, so the list may be used only while
    // that state exists and must not be built from a temporary.
    const Tela1& p = e.t1;
    const Tela2& q = e.t2;
    const numero::Campo decimal = numero::Campo::decimal();
    const numero::Campo inteiro = numero::Campo::inteiro();
    return {
        {&p.potenciaConsumida, "ePot_Abs", "Potência consumida", decimal},
        {&p.rotacao, "eRotacao", "Rotação", inteiro},
        {&p.frequencia, "eFrequencia", "Frequência", decimal},
        {&p.pesoMotor, "ePesoMot", "Peso (Motor)", decimal},
        {&p.ptlBG, "ePtlBG", "Pontos lubr.", inteiro},
        {&p.vazBG, "eVazBG", "Vaz/ponto", decimal},
        {&p.volBG, "eVolBG", "Vol.reserv. (Bomba de graxa)", decimal},
        {&p.potBG, "ePotBG", "Pot. motor", decimal},
        {&p.pressLub, "ePressLub", "Pressão nec.", numero::Campo::comSinal()},
        {&p.vazLub, "eVazLub", "Vazão tot.bomba", decimal},
        {&p.volLub, "eVolLub", "Vol.reserv. (Lubrif. para óleo)", decimal},
        {&p.outros[0].quantidade, "eQtAc1", "Qtde (Outros acessórios 1)", inteiro},
        {&p.outros[1].quantidade, "eQtAc2", "Qtde (Outros acessórios 2)", inteiro},
        {&p.outros[2].quantidade, "eQtAc3", "Qtde (Outros acessórios 3)", inteiro},
        {&q.pesoLuva, "ePesoLuva", "Peso (Luva)", decimal},
    };
}

void verificaEntradas(const EstadoVertical& e)
{
    exigeNumeros(numeros(e));
    // The captions stand in the order of `outros`, and a refused quantity is reported under the
    // caption at its index.
    const QString campos[] = {QStringLiteral("Qtde (Outros acessórios 1)"), QStringLiteral("Qtde (Outros acessórios 2)"),
                              QStringLiteral("Qtde (Outros acessórios 3)")};
    // An item with a description and no quantity takes the number of pumps.
    for (size_t i = 0; i < 3; ++i) {
        // An item without a description is passed over, and so is one without a quantity, because
        // the rows then take the number of pumps. With 3 pumps, an empty quantity is written as 3.
        const OutroItem& o = e.t1.outros[i];
        if (o.descricao.trimmed().isEmpty() || o.quantidade.trimmed().isEmpty())
            continue;
        exigeQuantidade(o.quantidade, campos[i]);
    }
}

std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const EstadoVertical& e)
{
    // Uses the line's data as the state holds them. The save reads them again first, so its rows
    // can differ if the line was changed after it was loaded.
    return montaLinhas(db, e, codigoBomba(db, e.linha)).regs;
}

Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoVertical& estado)
{
    // The commit is reached only if the save returns normally; an exception leaves the function
    // before it.
    db::Transaction t(db);
    Gravacao g = gravaNaTransacao(db, autor, estado);
    t.commit();
    return g;
}

Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoVertical& estado)
{
    // These two checks need no database, so a state without a line or with a bad number is refused
    // before the line is locked.
    if (const auto m = exigeLinha(estado))
        throw db::DbError(*m);
    verificaEntradas(estado);
    const ChaveLinha& chave = estado.linha.chave;

    // The line, its row locked, with its proposal and its rows: one read.
    const LidoDaLinha& lido = lidoDaPagina(estado.lido);
    // The row stays locked until the caller's transaction ends, so what is read here still holds
    // when the rows are written.
    const LinhaDoEscopo lidaAgora = leParaAlterar(db, autor, chave).agora;
    const precos::LinhaLida& lida = lidaAgora.linha;

    // The line as it stands now: still a vertical line of the selection, its pumps, model and
    // materials, and the proposal's currency.
    EstadoVertical e = estado;
    // Works on a copy, whose line data are replaced by the present ones. If the page was opened
    // with 2 pumps and the line now has 3, the rows are written for 3, with the pump code of the
    // present model and materials.
    const QSqlRecord lp = linhaDaGravacao(lida.linha, chave, kFamilia, Mensagem("TipoDataSheet não é Vertical."));
    e.linha.qtdBombas = qtdBombas(lp, chave);
    e.linha.modelo = db::text(lp, QStringLiteral("MODELO"));
    e.linha.tamanho = db::text(lp, QStringLiteral("TAMANHO"));
    e.linha.combMatl = db::text(lp, QStringLiteral("COMB_MATLS"));
    e.linha.moeda = db::text(lida.proposta, QStringLiteral("MOEDA"));
    e.linha.chave.tipoDatasheet = kFamilia;

    // The line's price follows its priced rows when the save changes one of them.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Gravacao, lido, lidaAgora);
    // What the replaced rows held, from the locked read; their DELETE goes with the writes.
    GuardadosDaPlanilha guardados = guardadosDaGravacao(lida.acessorios, chave, kFamilia);
    // Looked up after the model, size and materials are refreshed, and used for both the BOMBA row
    // and the line's own column, so that the two agree.
    const QString codBomba = codigoBomba(db, e.linha);
    const Linhas linhas = montaLinhas(db, e, codBomba);
    // The line's pump code and its motor go with the rows, the line read again after them: one round
    // trip on the server.
    QList<QPair<db::Pedido, QString>> depois;
    // Queued and not run here: `insereLinhas` carries these requests out with the rows. The motor
    // request is added only when there is one to make; an excluded motor or a power that is no
    // number passes no value to it.
    depois.append({{QStringLiteral("UPDATE LINHA_PROPOSTA SET ") + colunaDerivada(QStringLiteral("BOMBA_COD_SYMIX")) +
                        QStringLiteral(" WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_DATASHEET = ?"),
                    {valorDerivado(codBomba), chave.numero, chave.linha, chave.versao, kFamilia}},
                   QStringLiteral("LINHA_PROPOSTA")});
    // The motor chosen (the maker's or the client's) is the line's.
    if (const std::optional<db::Pedido> m =
            motorEscolhido(motor::potenciasDaProposta(db, lida.proposta), chave,
                           e.t1.fornecMotor != Fornec::NaoIncluso ? paraNumero(e.t1.potencia) : std::nullopt))
        depois.append({*m, QStringLiteral("LINHA_PROPOSTA")});
    // Takes over `guardados`, which must not be used afterwards. The request that deletes the old
    // rows travels in the same call as the new ones.
    Trocas trocados = insereLinhas(db, linhas.regs, e.linha.chave, std::move(guardados), depois, true,
                                   {{pedidoApagaLinhas(chave, kFamilia, true), kAcesLinha}});
    // The price is concluded last, since it needs the line as it was read after the writes and the
    // items the catalogue did not have.
    return gravacao(static_cast<int>(linhas.regs.size()), linhas.semPreco, modoProjetista(chave.numero),
                    precosDaLinha.conclui(trocados.semCatalogo, std::move(trocados.linhaDepois)));
}

} // namespace vortiga::escopo::vertical
