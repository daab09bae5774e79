#include "scope/Horizontal.h"

#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "proposals/Projeto.h"
#include "scope/Comum.h"
#include "scope/HorizontalSeries.h"
#include "scope/Motores.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Texto.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <map>

namespace vortiga::escopo {

namespace {

const QString kOxrakest = QStringLiteral("OXRAKEST");

// A weight with one decimal place ("##0.0").
// A catalogue weight as the page shows it: one decimal, in the interface language.
QString pesoUmaCasa(double v) { return numero::mostra(v, 1); }

// The reads of the catalogue's tables (motors, couplings, packings, the items a family offers) are
// kept for the session (db/Memoria.h). Each read a line's load makes is built by one function, which
// both the read and the load's reads sent together (carregaLinha) use, so that what the load sent
// before is found under the same statement and values.
db::Linhas le(const QSqlDatabase& db, const db::Leitura& l) { return db::leCatalogo(db, l.sql, l.valores); }
QStringList coluna(const QSqlDatabase& db, const db::Leitura& l) { return db::colunaDoCatalogo(db, l.sql, l.valores); }

db::Leitura leituraConstrutivos(const QString& modelo, const QString& tamanho)
{
    return db::doCatalogo(QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"), {modelo, tamanho});
}

db::Leitura leituraCodLiquido(const QString& liquido)
{
    return db::doCatalogo(QStringLiteral("SELECT COD_LIQUIDO FROM LIQUIDO WHERE DESC_LIQUIDO_PORT = ? ORDER BY COD_LIQUIDO"), {liquido});
}

db::Leitura leituraFabricantesMotor() { return db::doCatalogo(QStringLiteral("SELECT DISTINCT FABRICANTE FROM MOTORX")); }

db::Leitura leituraFabricantesLuva(bool comEspacador)
{
    return db::doCatalogo(comEspacador ? QStringLiteral("SELECT DISTINCT LUVA_FABRICANTE FROM LUVA")
                                       : QStringLiteral("SELECT DISTINCT LUVA_FABRICANTE FROM LUVA WHERE COMPR_ESPACADOR = 0"));
}

db::Leitura leituraExecucoesGaxeta(const QString& modelo)
{
    return db::doCatalogo(QStringLiteral("SELECT COD_EXEC FROM GAXETA_COD_EXEC WHERE MODELO = ? ORDER BY COD_EXEC"), {modelo});
}

db::Leitura leituraTextoGaxeta(const QString& modelo, int execucao)
{
    return db::doCatalogo(QStringLiteral("SELECT EXEC_GAXETA_APLIC FROM GAXETA_COD_EXEC WHERE MODELO = ? AND COD_EXEC = ?"),
                          {modelo, execucao});
}

db::Leitura leituraFichaSelo(int codLiquido)
{
    return db::doCatalogo(QStringLiteral("SELECT FICHA_TEC_SELO, TEMP_MAX_SELO FROM LIQUIDO WHERE COD_LIQUIDO = ?"), {codLiquido});
}

db::Leitura leituraOutrosAcessorios(const QString& familia)
{
    return db::doCatalogo(QStringLiteral("SELECT ACESSORIO_PARA_BOMBA FROM ACESSORIOS_POSSIVEIS_BOMBA WHERE NOT ") + kCondicaoPcq +
                              QStringLiteral(" AND TIPO_DATASHEET = ? AND ACESSORIO_PARA_BOMBA <> 'DESENHO'"),
                          {familia});
}

// The seal, driver and base locks of designer mode apply to these series.
bool serieTravada(const QString& modelo) { return modelo == kOxragolt || serieTorvegolt(modelo); }

// ---------------------------------------------------------------------------------------------
// Texts of the stored rows

QString siglaBase(TipoBase b)
{
    switch (b) {
    case TipoBase::Dobrada: return QStringLiteral("BD");
    case TipoBase::Estrutural: return QStringLiteral("BS");
    case TipoBase::Leve: return QStringLiteral("BL");
    case TipoBase::Sem: break;
    }
    return {};
}

TipoBase baseDe(const QString& ca1)
{
    if (mesmoCodigo(ca1, QStringLiteral("DOBRADA")))
        return TipoBase::Dobrada;
    if (mesmoCodigo(ca1, QStringLiteral("ESTRUTURAL")))
        return TipoBase::Estrutural;
    if (mesmoCodigo(ca1, QStringLiteral("LEVE")))
        return TipoBase::Leve;
    return TipoBase::Sem;
}

FornecInstrumento instrumentoDe(const QString& ca1)
{
    if (mesmoCodigo(ca1, QStringLiteral("WQB")))
        return FornecInstrumento::WQB;
    if (mesmoCodigo(ca1, QStringLiteral("CLIENTE")))
        return FornecInstrumento::Cliente;
    return FornecInstrumento::NaoIncluso;
}

// ---------------------------------------------------------------------------------------------
// Motor filters

// The motors of the catalogue are looked up at the line's synchronous speed, whatever speed the
// page shows (one a driver row stored, also a pump's speed that no catalogue motor has).
FiltroMotor filtroMotor(const Pagina1& p)
{
    const QString rotacao = p.rotacaoSincrona > 0 ? QString::number(p.rotacaoSincrona) : p.rotacao;
    return {rotacao, p.frequencia, p.fabricante, p.potencia, p.protecao, p.carcaca, p.voltagem, p.isolacao, p.forma};
}

// "ROTACAO = ?" and the conditions of the filled attributes up to (not including) `ate`, in order:
// frequency, maker, power, protection, frame, voltage, insulation, mounting form. False when the
// speed or a filled number is not a number (nothing can match).
bool condicoesMotor(const FiltroMotor& f, int ate, QString& sql, QVariantList& valores)
{
    const std::optional<double> rotacao = paraNumero(f.rotacao);
    if (!rotacao)
        return false;
    sql += QStringLiteral(" WHERE ROTACAO = ?");
    valores << *rotacao;
    const QString* campos[] = {&f.frequencia, &f.fabricante, &f.potencia, &f.protecao,
                               &f.carcaca,    &f.voltagem,   &f.isolacao, &f.forma};
    const char* const colunas[] = {"FREQUENCIA", "FABRICANTE", "POTENCIA", "PROTECAO",
                                   "CARCACA",    "VOLTAGEM",   "ISOLACAO", "FORMA_CONSTRUTIVA"};
    for (int i = 0; i < ate && i < 8; ++i) {
        const QString& v = *campos[i];
        if (v.trimmed().isEmpty())
            continue;
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(colunas[i]));
        if (i == 0 || i == 2) {
            const std::optional<double> n = paraNumero(v);
            if (!n)
                return false;
            valores << *n;
        } else {
            valores << v;
        }
    }
    return true;
}

// The catalogue's motors at a speed, with the columns the maker's lists filter and show by, read once
// for the session: each list (the powers, then protection, frame, voltage, insulation and form, each
// under the choices above it) is taken from them as its own statement would take it from the table.
constexpr int kColunasMotor = 8; // FREQUENCIA, FABRICANTE, POTENCIA, PROTECAO, CARCACA, VOLTAGEM, ISOLACAO, FORMA_CONSTRUTIVA
db::Leitura leituraMotoresNaRotacao(double rotacao)
{
    return db::doCatalogo(QStringLiteral("SELECT FREQUENCIA, FABRICANTE, POTENCIA, PROTECAO, CARCACA, VOLTAGEM, ISOLACAO, "
                                         "FORMA_CONSTRUTIVA FROM MOTORX WHERE ROTACAO = ?"),
                          {rotacao});
}

db::Linhas motoresNaRotacao(const QSqlDatabase& db, double rotacao) { return le(db, leituraMotoresNaRotacao(rotacao)); }

// A condition "column = value" of a motor list, as the database tests it: NULL equals nothing, a
// number column by its value, a text column by its text.
struct IgualMotor {
    int coluna;
    QVariant valor; // a double for FREQUENCIA and POTENCIA, else the text
    bool aceita(const QSqlRecord& r) const
    {
        const QVariant v = r.value(coluna);
        if (v.isNull())
            return false;
        return valor.typeId() == QMetaType::Double ? v.toDouble() == valor.toDouble() : v.toString() == valor.toString();
    }
};

// The conditions of condicoesMotor below the speed, on the columns of motoresNaRotacao; false when
// a number typed is not a number (the list is then empty).
bool condicoesMotorLidos(const FiltroMotor& f, int ate, std::vector<IgualMotor>& condicoes)
{
    const QString* campos[] = {&f.frequencia, &f.fabricante, &f.potencia, &f.protecao,
                               &f.carcaca,    &f.voltagem,   &f.isolacao, &f.forma};
    for (int i = 0; i < ate && i < kColunasMotor; ++i) {
        const QString& v = *campos[i];
        if (v.trimmed().isEmpty())
            continue;
        if (i == 0 || i == 2) {
            const std::optional<double> n = paraNumero(v);
            if (!n)
                return false;
            condicoes.push_back({i, *n});
        } else {
            condicoes.push_back({i, v});
        }
    }
    return true;
}

// The first motor in key order, its text columns in byte order on both databases.
QString ordemMotor(const QSqlDatabase& db)
{
    return QStringLiteral(" ORDER BY ") + db::ordemBytes(db, QStringLiteral("FABRICANTE")) +
           QStringLiteral(", ROTACAO, FREQUENCIA, POTENCIA, ") +
           db::ordemBytes(db, QStringLiteral("PROTECAO, CARCACA, VOLTAGEM, ISOLACAO, FORMA_CONSTRUTIVA"));
}

QString pesoAcessorio(const QSqlDatabase& db, const QString& codigo)
{
    if (codigo.isEmpty())
        return {};
    return textoNumero(motor::pesoGuardado(db, codigo));
}

// ---------------------------------------------------------------------------------------------
// The handlers of the pages (each as the change of its control runs it)

void limpaMotorCampos(Pagina1& p, bool isolacao)
{
    p.fabricante.clear();
    p.potencia.clear();
    p.protecao.clear();
    p.carcaca.clear();
    p.voltagem.clear();
    p.forma.clear();
    p.numPolos.clear();
    p.pesoMotor.clear();
    p.frequencia.clear();
    if (isolacao)
        p.isolacao.clear();
    p.codSymixMotor.clear();
}

void cargaLuvFabr(const QSqlDatabase* db, EstadoEscopo& e);
void habilitaLuva(const QSqlDatabase* db, EstadoEscopo& e);

void limpaModelosLuva(Pagina1& p)
{
    p.luvaModelos.clear();
    p.luvaModelo.clear();
    p.pesoLuva.clear();
    p.codSymixLuva.clear(); // no code for a model that is not shown
}

void seleciona_Fabricante(const QSqlDatabase& db, Pagina1& p)
{
    p.fabricantes = fabricantesMotor(db);
    p.fabricante.clear();
}

void limpaMotor(const QSqlDatabase* db, EstadoEscopo& e)
{
    Pagina1& p = e.p1;
    if (p.fornecMotor != FornecMotor::SemMotor)
        return;
    if (p.tipoAcionador != TipoAcionador::Nenhum)
        p.acionadorAntesSemMotor = p.tipoAcionador;
    p.tipoAcionador = TipoAcionador::Nenhum;
    p.fornecLuva = FornecLuva::SemLuva;
    habilitaLuva(db, e);
    limpaMotorCampos(p, true);
    p.potencias.clear();
    p.protecoes.clear();
    p.carcacas.clear();
    p.voltagens.clear();
    p.isolacoes.clear();
    p.formas.clear();
}

void limpaAcionador(Pagina1& p)
{
    if (p.tipoAcionador != TipoAcionador::Eletrico || p.fornecMotor == FornecMotor::SemMotor) {
        p.numPolos.clear();
        p.isolacao.clear();
        p.frequencia.clear();
        p.forma.clear();
        p.voltagem.clear();
        p.carcaca.clear();
        p.protecao.clear();
    }
    if (p.tipoAcionador == TipoAcionador::Eletrico || p.fornecMotor == FornecMotor::SemMotor)
        p.motorModelo.clear();
}

// A motor supplied again after "Sem Motor", or an electric driver again, runs at the line's frequency,
// which the motor's lists, the coupling's and the pump's code need: the page shows it again from the
// line (it is shown, never typed).
void frequenciaDaLinha(EstadoEscopo& e)
{
    Pagina1& p = e.p1;
    if (p.fornecMotor != FornecMotor::SemMotor && p.tipoAcionador == TipoAcionador::Eletrico && p.frequencia.trimmed().isEmpty())
        p.frequencia = e.linha.frequencia;
}

void carregaPotencias(const QSqlDatabase& db, Pagina1& p)
{
    if (p.tipoAcionador != TipoAcionador::Eletrico)
        return;
    const ListaPotencias l = potenciasMotor(db, filtroMotor(p), p.potenciasDaLinha.noCatalogoTexto(p.potenciaConsumida),
                                            p.potenciasDaLinha.noCatalogo(p.potenciaRecomendada));
    p.potencias = l.potencias;
    p.potencia = l.selecionada >= 0 ? l.potencias.at(l.selecionada) : QString();
}

// Reloads the lists from `desde` down (each selects its first entry).
void recarregaListas(const QSqlDatabase& db, Pagina1& p, ColunaMotor desde)
{
    if (p.tipoAcionador != TipoAcionador::Eletrico)
        return;
    const std::pair<ColunaMotor, std::pair<QStringList*, QString*>> listas[] = {
        {ColunaMotor::Protecao, {&p.protecoes, &p.protecao}}, {ColunaMotor::Carcaca, {&p.carcacas, &p.carcaca}},
        {ColunaMotor::Voltagem, {&p.voltagens, &p.voltagem}}, {ColunaMotor::Isolacao, {&p.isolacoes, &p.isolacao}},
        {ColunaMotor::Forma, {&p.formas, &p.forma}},
    };
    bool ativo = false;
    for (const auto& [c, alvo] : listas) {
        if (c == desde)
            ativo = true;
        if (!ativo)
            continue;
        *alvo.first = listaMotor(db, c, filtroMotor(p));
        *alvo.second = alvo.first->isEmpty() ? QString() : alvo.first->first();
    }
}

// The motor boxes a maker's motor was chosen with (Pagina1::motorDoFabricanteCom).
QStringList caixasMotor(const Pagina1& p)
{
    return {QString::number(int(p.tipoAcionador)), p.rotacao, p.frequencia, p.fabricante, p.potencia, p.protecao,
            p.carcaca, p.voltagem, p.isolacao, p.forma};
}

void lembraMotor(Pagina1& p)
{
    if (p.fornecMotor != FornecMotor::MotorWQB || p.codSymixMotor.trimmed().isEmpty())
        return;
    p.motorDoFabricante = p.codSymixMotor;
    p.motorDoFabricanteCom = caixasMotor(p);
}

void selecionaMotor(const QSqlDatabase& db, Pagina1& p)
{
    const MotorEscolhido m = motorEscolhido(db, filtroMotor(p), p.fornecMotor);
    p.codSymixMotor = m.codigo;
    lembraMotor(p);
    // A motor without a catalogue weight (the customer's) shows 0, as its row loaded again does.
    p.pesoMotor = m.peso.isEmpty() ? QStringLiteral("0") : m.peso;
    p.numPolos = m.polos;
}

FiltroLuva filtroLuva(const EstadoEscopo& e)
{
    FiltroLuva f;
    f.fabricante = e.p1.luvaFabricante;
    f.motor = filtroMotor(e.p1);
    f.rotacaoSincrona = e.p1.rotacaoSincrona;
    f.comEspacador = e.p1.comEspacador;
    f.comprEspacadorBomba = e.linha.comprEspacador;
    f.diamEixoBomba = e.linha.diamEixoCon;
    return f;
}

void pesoLuvaDoModelo(const QSqlDatabase& db, Pagina1& p)
{
    p.pesoLuva.clear();
    for (const ModeloLuva& m : p.luvaModelos)
        if (m.modelo == p.luvaModelo && !p.luvaModelo.isEmpty()) {
            p.pesoLuva = pesoLuva(db, m.codigo);
            p.codSymixLuva = m.codigo;
            return;
        }
}

void selecionaLuvaModelo(const QSqlDatabase& db, EstadoEscopo& e)
{
    Pagina1& p = e.p1;
    limpaModelosLuva(p);
    p.luvaModelos = modelosLuva(db, filtroLuva(e));
    if (!p.luvaModelos.empty())
        p.luvaModelo = p.luvaModelos.front().modelo;
    pesoLuvaDoModelo(db, p);
}

// The coupling maker, the motor and the header are complete: the model list can be built.
bool luvaCompleta(const EstadoEscopo& e)
{
    const Pagina1& p = e.p1;
    return cheio({&p.luvaFabricante, &p.carcaca, &p.voltagem, &p.protecao, &p.fabricante, &p.potencia, &e.linha.chave.numero,
                  &e.linha.chave.versao, &p.frequencia}) &&
           e.linha.chave.linha > 0;
}

// The maker's coupling is chosen with a spacer.
bool espacadorDoFabricante(const Pagina1& p)
{
    return p.comEspacador && p.fornecLuva == FornecLuva::LuvaWQB;
}

// The spacer's length the page proposes: the pump's (`comprEspacador`) with a spacer of the maker's
// coupling, 0 otherwise.
QString espacadorProposto(const Pagina1& p, int comprEspacador)
{
    return espacadorDoFabricante(p) ? QString::number(comprEspacador) : QStringLiteral("0");
}

void cargaLuvFabr(const QSqlDatabase* db, EstadoEscopo& e)
{
    Pagina1& p = e.p1;
    limpaModelosLuva(p);
    p.luvaFabricante.clear();
    p.tamanhoEspacador = espacadorProposto(p, e.linha.comprEspacador);
    if (db)
        p.luvaFabricantes = fabricantesLuva(*db, espacadorDoFabricante(p));
}

void habilitaLuva(const QSqlDatabase* db, EstadoEscopo& e)
{
    Pagina1& p = e.p1;
    if (p.fornecLuva == FornecLuva::SemLuva) {
        p.comEspacador = false;
        p.comProtetor = false;
    }
    if (p.fornecLuva != FornecLuva::LuvaWQB) {
        p.tamanhoEspacador = QStringLiteral("0");
        p.pesoLuva.clear();
        p.luvaFabricante.clear();
        p.luvaModelo.clear();
        p.codSymixLuva.clear();
    }
    cargaLuvFabr(db, e);
    if (!(p.comProtetor && p.fornecLuva == FornecLuva::LuvaWQB))
        p.materialProtetor.clear();
}

void selecionaBase(const QSqlDatabase* db, EstadoEscopo& e, std::optional<Mensagem>* aviso)
{
    Pagina1& p = e.p1;
    std::optional<Mensagem> m = regraBase(p.potencia, p.base);
    if (aviso && m)
        *aviso = m;
    if (p.base == TipoBase::Sem) {
        p.baseDescricao.clear();
        p.pesoBase.clear();
        p.codSymixBase.clear();
        return;
    }
    if (!db)
        return;
    const BaseEscolhida b = baseEscolhida(*db, e.linha.modelo, e.linha.tamanho, p.carcaca, p.comEspacador, p.base);
    p.codSymixBase = b.codigo;
    p.baseDescricao = b.descricao;
    p.pesoBase = b.peso;
}

void seloCargaFichas(const QSqlDatabase& db, EstadoEscopo& e)
{
    Pagina2& p = e.p2;
    if (!p.fichaTecSelo.isEmpty() || e.linha.codLiquido.isEmpty())
        return;
    p.fichas = fichasSelo(db, e.linha.codLiquido, e.linha.modelo, e.linha.temperatura);
    p.fichaTecSelo.clear();
}

void selecionaSelo(const QSqlDatabase& db, EstadoEscopo& e)
{
    Pagina2& p = e.p2;
    const SeloEscolhido s = seloEscolhido(db, p.fichaTecSelo, e.linha.suporteMancal, e.linha.modelo, e.linha.codLiquido);
    p.fabricanteSelo = s.fabricante;
    p.tipoSeloTexto = s.tipo;
    p.materialSelo = s.material;
    p.codApiSelo = s.codApi;
    p.codSymixSelo = s.codigo;
    if (s.plano)
        p.planoApiSelo = *s.plano;
}

void execucoesEGaxeta(const QSqlDatabase& db, EstadoEscopo& e, const std::optional<QSqlRecord>& gaxeta)
{
    Pagina2& p = e.p2;
    p.execucoes = execucoesGaxeta(db, e.linha.modelo);
    p.execucaoGaxeta = p.execucoes.isEmpty() ? QString() : p.execucoes.first();
    if (gaxeta) {
        const QString ca1 = db::text(*gaxeta, QStringLiteral("CA1"));
        const QString ca2 = db::text(*gaxeta, QStringLiteral("CA2"));
        if (!ca1.isEmpty())
            p.execucaoGaxeta = ca1;
        if (!ca2.isEmpty())
            p.materialGaxeta = ca2;
    }
}

// The common reset of both pages' resets.
void zeraComum(EstadoEscopo& e)
{
    Pagina1& p = e.p1;
    p.tipoAcionador = TipoAcionador::Eletrico;
    limpaAcionador(p);
    limpaMotorCampos(p, false);
    p.rotacao.clear();
    p.rotacaoSincrona = 0; // no line: no motor speed to look motors up by
    p.potenciaConsumida.clear();
    p.fornecLuva = FornecLuva::LuvaWQB;
    p.comEspacador = false;
    p.materialProtetor.clear();
    p.tamanhoEspacador = QStringLiteral("0");
    p.baseDescricao.clear();
    p.pesoBase.clear();
    p.pintura = Pintura::Padrao;
    p.normaPintura.clear();

    Pagina2& q = e.p2;
    q.materialGaxeta.clear();
    q.execucaoGaxeta.clear();
    q.textoGaxeta.clear();
    q.vedacaoVazao.clear();
    q.vedacaoPressao.clear();
    q.liqRefrigVazao.clear();
    q.liqRefrigPressao.clear();
    q.outros = {};
    q.liqExtVedacao = false;
    q.manometro = FornecInstrumento::NaoIncluso;
    q.manovacuometro = FornecInstrumento::NaoIncluso;
    q.testes = false;
    q.desenhos = false;
}

void zera1(const QSqlDatabase* db, EstadoEscopo& e)
{
    zeraComum(e);
    e.p1.isolacao.clear();
    habilitaLuva(db, e);
    e.p1.base = TipoBase::Sem;
    selecionaBase(db, e, nullptr);
    // No line is chosen any more.
    e.linhaCarregada = false;
}

void zera2(const QSqlDatabase* db, EstadoEscopo& e)
{
    e.p1.fornecMotor = FornecMotor::MotorWQB;
    zeraComum(e);
    if (db)
        seleciona_Fabricante(*db, e.p1);
    habilitaLuva(db, e);
    e.p1.base = TipoBase::Estrutural;
    selecionaBase(db, e, nullptr);
    if (!db) {
        e.p1.codSymixBase.clear();
    } else if (e.p1.pesoBase.isEmpty()) {
        e.p1.pesoBase = QStringLiteral("0");
    }
    e.p2.vedacao = Vedacao::Gaxeta;
    // The pages no longer show the line: it is chosen again before "Próxima" or a save.
    e.linhaCarregada = false;
}

} // namespace

// ---------------------------------------------------------------------------------------------

const QStringList& materiaisProtetor()
{
    static const QStringList l{QStringLiteral("Aço Carbono"), QStringLiteral("Latão")};
    return l;
}

const QStringList& materiaisGaxeta()
{
    static const QStringList l{QStringLiteral("Amianto Grafitado"), QStringLiteral("Amiant. Graf. Fric."),
                               QStringLiteral("Amiant. Graf. Res."), QStringLiteral("Amiant. c/ Teflon"),
                               QStringLiteral("Teflon"), QStringLiteral("Grafite"), QStringLiteral("Fibras de Algodão")};
    return l;
}

const QStringList& voltagensMotor()
{
    static const QStringList l{QStringLiteral("220"), QStringLiteral("380 "), QStringLiteral("440"),
                               QStringLiteral("660"), QStringLiteral("760")};
    return l;
}

EstadoEscopo estadoInicial()
{
    EstadoEscopo e;
    // The voltages the box holds until the first list load replaces them.
    e.p1.voltagens = {QStringLiteral("220"), QStringLiteral("380 "), QStringLiteral("440"), QStringLiteral("660"),
                      QStringLiteral("760")};
    return e;
}

void zeraPagina1(EstadoEscopo& e) { zera1(nullptr, e); }
void zeraPagina2(EstadoEscopo& e) { zera2(nullptr, e); }
void zeraPagina1(const QSqlDatabase& db, EstadoEscopo& e) { zera1(&db, e); }
void zeraPagina2(const QSqlDatabase& db, EstadoEscopo& e) { zera2(&db, e); }

// ---------------------------------------------------------------------------------------------
// Lists of proposals, versions and lines

namespace {

QList<db::Leitura> leiturasPropostas(const Autor& autor)
{
    return {propostas::leituraPropostasVisiveis(autor), propostas::leituraVersaoDoProjeto(autor.login)};
}

QList<db::Leitura> leiturasCabecalho(const QString& numero, const QString& versao, const QString& familia)
{
    QString sql =
        QStringLiteral("SELECT LINHA_PROPOSTA, TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");
    QVariantList valores{numero, versao};
    if (!familia.isEmpty()) {
        sql += QStringLiteral(" AND TIPO_DATASHEET = ?");
        valores << familia;
    }
    return {db::doPasso(QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"), {numero, versao}),
            db::doPasso(sql + QStringLiteral(" ORDER BY LINHA_PROPOSTA"), valores), leituraPadroes()};
}

} // namespace

void preleAbertura(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                   const QString& familia, int linha)
{
    QList<db::Leitura> l = leiturasPropostas(autor);
    // The horizontal page's first list (the couplings' makers) and the vertical page's (its other
    // accessories), kept for the session.
    if (familia == QLatin1String("H"))
        l << leituraFabricantesLuva(false);
    if (familia == QLatin1String("V"))
        l << leituraOutrosAcessorios(familia);
    if (!numero.isEmpty()) {
        l << propostas::leituraVersoes(autor, numero);
        if (!versao.isEmpty()) {
            l << leiturasCabecalho(numero, versao, familia == QLatin1String("V") ? familia : QString());
            if (linha > 0)
                l << leiturasDaLinhaDaPagina({numero, versao, linha, {}}, formaDaLinha(db, familia));
        }
    }
    db::leJuntos(db, l);
}

QStringList listaPropostas(const QSqlDatabase& db, const Autor& autor)
{
    // With the login's own project, reachable whatever the role as everywhere else: one round trip.
    const std::vector<db::Linhas> q = db::leJuntos(db, leiturasPropostas(autor));
    QStringList l = propostas::propostasVisiveis(q[0]);
    if (!l.contains(propostas::kNumProjeto) && !q[1].empty()) {
        l << propostas::kNumProjeto;
        ordena(l);
    }
    return l;
}

CabecalhoProposta cabecalho(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                            const QString& familia)
{
    // The proposal, its lines and the unit standards (the catalogue's, kept for the session) read
    // together: one round trip on the server.
    const std::vector<db::Linhas> lidas = db::leJuntos(db, leiturasCabecalho(numero, versao, familia));
    const std::optional<QSqlRecord> p = lidas[0].empty() ? std::nullopt : std::optional<QSqlRecord>(lidas[0].front());
    exigeLeitura(db, autor, numero, versao, p);
    CabecalhoProposta c;
    c.cliente = db::text(p, QStringLiteral("NOME_FANTASIA"));
    c.moeda = db::text(p, QStringLiteral("MOEDA"));
    c.unidadePotencia = unidadePotenciaDaProposta(db, p);
    for (const QSqlRecord& r : lidas[1]) {
        c.linhas.push_back(r.value(0).toInt());
        c.familias.push_back(r.value(1).toString().trimmed());
    }
    return c;
}

// ---------------------------------------------------------------------------------------------
// Rules and look-ups

int rotacaoSincrona(const QString& frequencia, int n, int anterior)
{
    const QString f = frequencia.trimmed();
    if (f == QLatin1String("50") || f == QLatin1String("60"))
        return motor::rotacaoSincrona(n, f.toInt());
    return anterior;
}

QString numPolos(int s)
{
    return motor::polos(s);
}

int classeRotacaoLuva(int s) { return classePorFaixa(s, {960, 1160, 1450, 1750, 2900, 3500}); }

QStringList fabricantesMotor(const QSqlDatabase& db)
{
    QStringList l = coluna(db, leituraFabricantesMotor());
    ordena(l);
    return l;
}

ListaPotencias potenciasMotor(const QSqlDatabase& db, const FiltroMotor& f, const QString& potenciaConsumida,
                              double potenciaRecomendada)
{
    ListaPotencias r;
    const std::optional<double> rotacao = paraNumero(f.rotacao);
    if (!rotacao)
        return r;
    // The distinct powers at the speed (of the frequency and maker when given, not below the
    // absorbed power when given), ascending, as the database orders them: a power left empty comes
    // last on the server, first on the embedded database.
    std::vector<IgualMotor> condicoes;
    if (!f.frequencia.trimmed().isEmpty()) {
        const std::optional<double> freq = paraNumero(f.frequencia);
        if (!freq)
            return r;
        condicoes.push_back({0, *freq});
    }
    if (!f.fabricante.isEmpty())
        condicoes.push_back({1, f.fabricante});
    std::optional<double> minima;
    if (!potenciaConsumida.trimmed().isEmpty()) {
        minima = paraNumero(potenciaConsumida);
        if (!minima)
            return r;
    }
    std::vector<double> valores;
    bool vazia = false;
    for (const QSqlRecord& m : motoresNaRotacao(db, *rotacao)) {
        if (!std::all_of(condicoes.begin(), condicoes.end(), [&m](const IgualMotor& c) { return c.aceita(m); }))
            continue;
        const QVariant p = m.value(2);
        if (p.isNull()) {
            vazia = vazia || !minima;
            continue;
        }
        if (minima && !(p.toDouble() >= *minima))
            continue;
        if (std::find(valores.begin(), valores.end(), p.toDouble()) == valores.end())
            valores.push_back(p.toDouble());
    }
    std::sort(valores.begin(), valores.end());
    if (vazia)
        valores.insert(db::isServer(db) ? valores.end() : valores.begin(), 0.0);
    int abaixo = 0;
    for (const double p : valores) {
        r.potencias << comVirgula(p);
        if (p < potenciaRecomendada)
            ++abaixo;
    }
    r.selecionada = abaixo < r.potencias.size() ? abaixo : -1;
    return r;
}

QStringList listaMotor(const QSqlDatabase& db, ColunaMotor c, const FiltroMotor& f)
{
    // The list's column of motoresNaRotacao (PROTECAO, CARCACA, VOLTAGEM, ISOLACAO, FORMA_CONSTRUTIVA),
    // under the choices of the columns before it.
    int coluna = 3;
    switch (c) {
    case ColunaMotor::Protecao: coluna = 3; break;
    case ColunaMotor::Carcaca: coluna = 4; break;
    case ColunaMotor::Voltagem: coluna = 5; break;
    case ColunaMotor::Isolacao: coluna = 6; break;
    case ColunaMotor::Forma: coluna = 7; break;
    }
    const std::optional<double> rotacao = paraNumero(f.rotacao);
    std::vector<IgualMotor> condicoes;
    if (!rotacao || !condicoesMotorLidos(f, coluna, condicoes))
        return {};
    // The column's distinct values (an empty one once) among the motors that meet every condition.
    QStringList l;
    QSet<QString> vistos;
    bool vazia = false;
    for (const QSqlRecord& m : motoresNaRotacao(db, *rotacao)) {
        if (!std::all_of(condicoes.begin(), condicoes.end(), [&m](const IgualMotor& c) { return c.aceita(m); }))
            continue;
        const QVariant v = m.value(coluna);
        if (v.isNull()) {
            if (!vazia)
                l << QString();
            vazia = true;
        } else if (const QString t = v.toString(); !vistos.contains(t)) {
            vistos.insert(t);
            l << t;
        }
    }
    ordena(l);
    return l;
}

MotorEscolhido motorEscolhido(const QSqlDatabase& db, const FiltroMotor& f, FornecMotor fornec)
{
    MotorEscolhido m;
    m.polos = motor::polosDaRotacao(f.rotacao, f.frequencia);
    QString sql = QStringLiteral("SELECT COD_SYMIX FROM MOTORX");
    QVariantList valores;
    if (!condicoesMotor(f, 8, sql, valores))
        return m;
    const QVariant codigo = db::escalarDoCatalogo(db, sql + ordemMotor(db), valores);
    if (fornec == FornecMotor::MotorWQB)
        m.codigo = codigo.toString();
    m.peso = pesoAcessorio(db, m.codigo);
    return m;
}

QStringList fabricantesLuva(const QSqlDatabase& db, bool comEspacador)
{
    QStringList l = coluna(db, leituraFabricantesLuva(comEspacador));
    ordena(l);
    return l;
}

namespace {

// The read of the motor's shaft a coupling filter needs: none without the frequency as a number, or
// when the filter lists no models.
std::optional<db::Leitura> leituraEixoMotor(const FiltroLuva& f)
{
    const int classe = classeRotacaoLuva(lerInteiro(f.motor.rotacao).value_or(0));
    const std::optional<double> potencia = paraNumero(f.motor.potencia);
    const std::optional<double> freq = paraNumero(f.motor.frequencia);
    if (classe == 0 || !potencia || f.fabricante.isEmpty() || !freq)
        return std::nullopt;
    return db::doCatalogo(QStringLiteral("SELECT DISTINCT DIAM_EIXO FROM MOTORX WHERE FABRICANTE = ? AND ROTACAO = ? "
                                         "AND FREQUENCIA = ? AND POTENCIA = ? AND PROTECAO = ? AND CARCACA = ? "
                                         "AND FORMA_CONSTRUTIVA = ? AND VOLTAGEM = ? ORDER BY DIAM_EIXO"),
                          {f.motor.fabricante, f.rotacaoSincrona, *freq, *potencia, f.motor.protecao, f.motor.carcaca,
                           f.motor.forma, f.motor.voltagem});
}

db::Leitura leituraModelosLuva(const QSqlDatabase& db, const QString& fabricante, double potencia, int classe, int comprEspacador,
                               int eixoMotor, int eixoBomba)
{
    return db::doCatalogo(QStringLiteral("SELECT LUVA_MODELO, COD_SYMIX FROM LUVA WHERE LUVA_FABRICANTE = ? AND POTENCIA_LUVA >= ? "
                                         "AND ROTACAO_LUV = ? AND COMPR_ESPACADOR = ? AND DIAM_MAX_EIXO >= ? "
                                         "AND DIAM_MAX_EIXO >= ? ORDER BY ") + db::ordemBytes(db, QStringLiteral("COD_SYMIX")),
                          {fabricante, potencia, classe, comprEspacador, eixoMotor, eixoBomba});
}

// The read of a filter's coupling models (after the motor's shaft, read here); none when it lists none.
std::optional<db::Leitura> leituraModelosLuva(const QSqlDatabase& db, const FiltroLuva& f)
{
    const int classe = classeRotacaoLuva(lerInteiro(f.motor.rotacao).value_or(0));
    const std::optional<double> potencia = paraNumero(f.motor.potencia);
    if (classe == 0 || !potencia || f.fabricante.isEmpty())
        return std::nullopt;
    // The motor's shaft.
    int eixoMotor = 0;
    if (const std::optional<db::Leitura> eixo = leituraEixoMotor(f)) {
        const db::Linhas l = le(db, *eixo);
        eixoMotor = !l.empty() && l.front().value(0).isValid() ? l.front().value(0).toInt() : 0;
    }
    return leituraModelosLuva(db, f.fabricante, *potencia, classe, f.comEspacador ? f.comprEspacadorBomba : 0, eixoMotor,
                              f.diamEixoBomba);
}

} // namespace

std::vector<ModeloLuva> modelosLuva(const QSqlDatabase& db, const FiltroLuva& f)
{
    std::vector<ModeloLuva> l;
    if (const std::optional<db::Leitura> leitura = leituraModelosLuva(db, f))
        for (const QSqlRecord& q : le(db, *leitura))
            l.push_back({q.value(0).toString(), q.value(1).toString()});
    return l;
}

std::vector<ModeloLuva> modelosLuva(const QSqlDatabase& db, const QString& fabricante, double potencia, int classe,
                                    int comprEspacador, int eixoMotor, int eixoBomba)
{
    std::vector<ModeloLuva> l;
    if (classe == 0 || fabricante.isEmpty())
        return l;
    for (const QSqlRecord& q : le(db, leituraModelosLuva(db, fabricante, potencia, classe, comprEspacador, eixoMotor, eixoBomba)))
        l.push_back({q.value(0).toString(), q.value(1).toString()});
    return l;
}

namespace {

// A coupling's weight as the page shows it, from its ACESSORIO_PESO.
QString pesoDaLuva(const QVariant& v)
{
    const std::optional<double> p = paraNumero(v.toString());
    return p ? pesoUmaCasa(*p) : QString();
}

} // namespace

QString pesoLuva(const QSqlDatabase& db, const QString& codigo)
{
    if (codigo.isEmpty())
        return {};
    return pesoDaLuva(motor::pesoGuardado(db, codigo));
}

BaseEscolhida baseEscolhida(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& carcaca,
                            bool comEspacador, TipoBase tipo)
{
    BaseEscolhida b;
    if (tipo == TipoBase::Sem)
        return b;
    b.codigo = db::escalarDoCatalogo(db,
                          QStringLiteral("SELECT BASE_COD_SYMIX FROM DIM_ACOPLAMENTO WHERE MODELO = ? AND TAMANHO = ? AND CARCACA = ? "
                                         "AND ESPACADOR = ? AND BASE_TIPO = ? ORDER BY ") + db::ordemBytes(db, QStringLiteral("BASE_COD_SYMIX")),
                          {modelo, tamanho, carcaca, comEspacador ? QStringLiteral("S") : QStringLiteral("N"), siglaBase(tipo)})
                   .toString();
    // The base's whole catalogue description (DESC_ACES holds only its first twenty characters).
    const auto a = db::first(db, QStringLiteral("SELECT DESCRICAO_ACESSORIO, ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = ?"),
                             {b.codigo});
    b.descricao = db::text(a, QStringLiteral("DESCRICAO_ACESSORIO"));
    const std::optional<double> peso = a ? paraNumero(a->value(1).toString()) : std::nullopt;
    b.peso = peso ? pesoUmaCasa(*peso) : QStringLiteral("0");
    return b;
}

std::optional<Mensagem> regraBase(const QString& potencia, TipoBase& base)
{
    const std::optional<double> p = paraNumero(potencia);
    if (p && *p > 75 && base == TipoBase::Dobrada) {
        base = TipoBase::Estrutural;
        return Mensagem("Tipo de Base deve ser Estrutural!");
    }
    return std::nullopt;
}

QStringList execucoesGaxeta(const QSqlDatabase& db, const QString& modelo)
{
    return coluna(db, leituraExecucoesGaxeta(modelo));
}

QString textoGaxeta(const QSqlDatabase& db, const QString& modelo, const QString& execucao)
{
    const std::optional<int> e = lerInteiro(execucao);
    if (!e)
        return {};
    const db::Linhas l = le(db, leituraTextoGaxeta(modelo, *e));
    return l.empty() ? QString() : l.front().value(0).toString();
}

QStringList fichasSelo(const QSqlDatabase& db, const QString& codLiquido, const QString& modelo, int temperatura)
{
    const std::optional<int> cod = lerInteiro(codLiquido);
    if (!cod)
        return {};
    const db::Linhas lidas = le(db, leituraFichaSelo(*cod));
    if (lidas.empty())
        return {};
    const QSqlRecord* const l = &lidas.front();
    if (modelo == kOxrakest)
        return {QStringLiteral("99")};
    const std::optional<double> maxima = paraNumero(l->value(1).toString());
    if (maxima && static_cast<int>(std::trunc(*maxima)) >= temperatura)
        return {l->value(0).toString()};
    return {};
}

SeloEscolhido seloEscolhido(const QSqlDatabase& db, const QString& ficha, const QString& suporteMancal, const QString& modelo,
                            const QString& codLiquido)
{
    SeloEscolhido s;
    const QString suporte = modelo == kOxrakest ? suporteMancal + QStringLiteral("KEST") : suporteMancal;
    const auto r = db::primeiraDoCatalogo(db,
                             QStringLiteral("SELECT FABRICANTE_SELO, TIPO_SELO, MATERIAL_SELO, COD_API_SELO, COD_SYMIX FROM SELO "
                                            "WHERE FICHA_TEC_SELO = ? AND SUPORTE_MANCAL = ? "
                                            "ORDER BY ") + db::ordemBytes(db, QStringLiteral("FICHA_TEC_SELO, SUPORTE_MANCAL, COD_SYMIX")),
                             {ficha, suporte});
    s.fabricante = db::text(r, QStringLiteral("FABRICANTE_SELO"));
    s.tipo = db::text(r, QStringLiteral("TIPO_SELO"));
    s.material = db::text(r, QStringLiteral("MATERIAL_SELO"));
    s.codApi = db::text(r, QStringLiteral("COD_API_SELO"));
    s.codigo = db::text(r, QStringLiteral("COD_SYMIX"));
    if (modelo == kOxrakest) {
        s.plano = QStringLiteral("01");
    } else if (const std::optional<int> cod = lerInteiro(codLiquido)) {
        s.plano = db::escalarDoCatalogo(db, QStringLiteral("SELECT PLANO_API_SELO FROM LIQUIDO WHERE COD_LIQUIDO = ?"), {*cod})
                      .toString();
    }
    return s;
}

QStringList outrosAcessorios(const QSqlDatabase& db, const QString& familia)
{
    QStringList l = coluna(db, leituraOutrosAcessorios(familia));
    ordena(l);
    return l;
}

QString codigoBombaPorMotor(const QSqlDatabase& db, const LinhaEscopo& linha, const QString& frequencia, const QString& potencia,
                            const QString& rotacao)
{
    // The power with at most three decimal places.
    QString texto = potencia.trimmed();
    const int virgula = texto.indexOf(QLatin1Char(','));
    if (virgula >= 0)
        texto = texto.left(virgula) + QLatin1Char('.') + texto.mid(virgula + 1, 3);
    const std::optional<double> p = paraNumero(texto);
    const std::optional<double> r = paraNumero(rotacao);
    if (!p || !r)
        return {};
    return db::scalar(db,
                      QStringLiteral("SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = ? "
                                     "AND ROSCADA_FLANGEADA = ? AND FREQUENCIA_MOTOR = ? AND POTENCIA_MOTOR = ? "
                                     "AND ROTACAO_MOTOR = ? ORDER BY ") + db::ordemBytes(db, QStringLiteral("FASES_MOTOR, VOLTAGEM_MOTOR, COD_SYMIX_BOMBA")),
                      {linha.modelo, linha.tamanho, linha.combMatl, linha.roscadaFlangeada, frequencia.trimmed(), *p, *r})
        .toString();
}

QString codigoBombaPorMotor(const QSqlDatabase& db, const LinhaEscopo& linha, const QString& potencia, const QString& rotacao)
{
    return codigoBombaPorMotor(db, linha, linha.frequencia, potencia, rotacao);
}

// ---------------------------------------------------------------------------------------------
// Changes on the pages

std::optional<Mensagem> aplica(const QSqlDatabase& db, EstadoEscopo& e, Mudanca m)
{
    Pagina1& p = e.p1;
    Pagina2& q = e.p2;
    std::optional<Mensagem> aviso;
    const bool luvaHabilitada = p.fornecLuva == FornecLuva::LuvaWQB;
    auto motorAbaixo = [&](bool potencias, std::optional<ColunaMotor> desde, bool luva, bool base) {
        // A motor chosen from the catalogue runs at the line's synchronous speed: the speed shown and
        // saved is its.
        if (p.rotacaoSincrona > 0)
            p.rotacao = QString::number(p.rotacaoSincrona);
        if (potencias)
            carregaPotencias(db, p);
        if (desde)
            recarregaListas(db, p, *desde);
        selecionaMotor(db, p);
        if (luva && luvaHabilitada)
            cargaLuvFabr(&db, e);
        if (base)
            selecionaBase(&db, e, &aviso);
    };
    switch (m) {
    case Mudanca::FornecMotor:
        limpaMotor(&db, e);
        // A motor supplied again after "Sem Motor" takes back the driver it had, as the slurry page
        // keeps it: an electric one runs at the line's frequency, and its maker lists its powers.
        if (p.fornecMotor != FornecMotor::SemMotor && p.tipoAcionador == TipoAcionador::Nenhum)
            p.tipoAcionador = p.acionadorAntesSemMotor;
        frequenciaDaLinha(e);
        if (p.fornecMotor == FornecMotor::MotorWQB) {
            // The motor the page shows, chosen under another supply, becomes the maker's motor of the
            // catalogue again, priced from it, rather than left to choose.
            const QString mostrado = p.fabricante;
            const QStringList caixas = caixasMotor(p);
            seleciona_Fabricante(db, p);
            if (!mostrado.isEmpty() && p.fabricantes.contains(mostrado) && p.tipoAcionador == TipoAcionador::Eletrico) {
                p.fabricante = mostrado;
                selecionaMotor(db, p);
                // The maker's motor chosen before, still shown: its code again.
                if (p.codSymixMotor.isEmpty() && !p.motorDoFabricante.isEmpty() && caixas == p.motorDoFabricanteCom) {
                    p.codSymixMotor = p.motorDoFabricante;
                    p.pesoMotor = pesoAcessorio(db, p.codSymixMotor);
                    if (p.pesoMotor.isEmpty())
                        p.pesoMotor = QStringLiteral("0");
                }
            }
        } else {
            p.codSymixMotor.clear();
        }
        break;
    case Mudanca::TipoAcionador:
        limpaAcionador(p);
        frequenciaDaLinha(e);
        break;
    case Mudanca::FabricanteMotor: motorAbaixo(true, ColunaMotor::Protecao, true, true); break;
    case Mudanca::Potencia: motorAbaixo(false, ColunaMotor::Protecao, true, true); break;
    case Mudanca::Protecao: motorAbaixo(false, ColunaMotor::Carcaca, true, true); break;
    case Mudanca::Carcaca: motorAbaixo(false, ColunaMotor::Voltagem, true, true); break;
    case Mudanca::Voltagem: motorAbaixo(false, ColunaMotor::Isolacao, false, false); break;
    case Mudanca::Isolacao: motorAbaixo(false, ColunaMotor::Forma, false, false); break;
    case Mudanca::Forma: motorAbaixo(false, std::nullopt, true, false); break;
    case Mudanca::FornecLuva: habilitaLuva(&db, e); break;
    case Mudanca::Espacador:
        cargaLuvFabr(&db, e);
        selecionaBase(&db, e, &aviso);
        break;
    case Mudanca::Protetor:
        p.materialProtetor = p.comProtetor ? materiaisProtetor().first() : QString();
        break;
    case Mudanca::LuvaFabricante:
        if (luvaCompleta(e))
            selecionaLuvaModelo(db, e);
        else
            limpaModelosLuva(p);
        break;
    case Mudanca::LuvaModelo: pesoLuvaDoModelo(db, p); break;
    case Mudanca::TamanhoEspacador:
        if (luvaHabilitada && luvaCompleta(e))
            selecionaLuvaModelo(db, e);
        break;
    case Mudanca::Base: selecionaBase(&db, e, &aviso); break;
    case Mudanca::Pintura:
        if (p.pintura == Pintura::Padrao)
            p.normaPintura.clear();
        break;
    case Mudanca::Vedacao: break; // enabling only: the texts stay
    case Mudanca::ExecucaoGaxeta:
        if (!q.execucaoGaxeta.trimmed().isEmpty() && !lerInteiro(q.execucaoGaxeta))
            return Mensagem("A execução da gaxeta deve ser um número: \"%1\".").arg(q.execucaoGaxeta);
        q.textoGaxeta = textoGaxeta(db, e.linha.modelo, q.execucaoGaxeta);
        break;
    case Mudanca::TipoSelo:
        if (q.tipoSelo == TipoSelo::Padrao)
            seloCargaFichas(db, e);
        break;
    case Mudanca::FichaSelo: selecionaSelo(db, e); break;
    }
    return aviso;
}

Mensagem motivoSemPotencias(const EstadoEscopo& e)
{
    const Pagina1& p = e.p1;
    if (!e.linhaCarregada || p.fornecMotor == FornecMotor::SemMotor || p.tipoAcionador != TipoAcionador::Eletrico)
        return {};
    // A motor without its maker is left to choose, whatever the lists hold.
    if (p.fabricante.trimmed().isEmpty())
        return Mensagem("Escolha o fabricante do motor");
    if (!p.potencia.trimmed().isEmpty())
        return {};
    if (!p.potencias.isEmpty()) {
        // Something listed, nothing chosen: the recommended power is above every listed one.
        const double recomendada = p.potenciasDaLinha.noCatalogo(p.potenciaRecomendada);
        const bool todasAbaixo = std::all_of(p.potencias.begin(), p.potencias.end(), [&](const QString& t) {
            const std::optional<double> v = paraNumero(t);
            return v && *v < recomendada;
        });
        if (!todasAbaixo)
            return {};
        return Mensagem("A potência recomendada %1 está acima das potências listadas").arg(comVirgula(recomendada));
    }
    if (p.frequencia.trimmed().isEmpty())
        return Mensagem("A linha não tem frequência");
    if (e.linha.rotacaoNominal <= 0)
        return Mensagem("A linha não tem rotação");
    if (p.rotacaoSincrona <= 0)
        return Mensagem("Nenhuma classe de motor para a rotação %1").arg(e.linha.rotacaoNominal);
    return Mensagem("Nenhum motor deste fabricante para esta rotação, frequência e potência consumida");
}

Mensagem motivoSemModelosLuva(const EstadoEscopo& e)
{
    const Pagina1& p = e.p1;
    if (!e.linhaCarregada || p.fornecLuva != FornecLuva::LuvaWQB || !p.luvaModelos.empty())
        return {};
    const QString rotacao = filtroMotor(p).rotacao;
    if (!rotacao.trimmed().isEmpty() && classeRotacaoLuva(lerInteiro(rotacao).value_or(0)) == 0)
        return motivoSemClasseLuva(rotacao);
    if (p.luvaFabricante.trimmed().isEmpty())
        return Mensagem("Escolha o fabricante da luva");
    if (!luvaCompleta(e))
        return Mensagem("Escolha o motor até a voltagem antes da luva");
    return Mensagem("Nenhuma luva deste fabricante para esta potência, rotação, espaçador e eixos");
}

// ---------------------------------------------------------------------------------------------
// Enabling and designer mode

bool modoProjetista(const QString& numero) { return numero == propostas::kNumProjeto; }

Travas travas(const EstadoEscopo& e)
{
    Travas t;
    if (!modoProjetista(e.linha.chave.numero))
        return t;
    t.testesDesenhos = true;
    t.ocultaPrecoExcluirSair = true;
    if (serieTravada(e.linha.modelo)) {
        t.fornecMotor = t.tipoAcionador = t.base = true;
        t.vedacao = t.tipoSelo = true;
    }
    return t;
}

Habilitacao habilitacao(const EstadoEscopo& e)
{
    const Travas t = travas(e);
    const Pagina1& p = e.p1;
    Habilitacao h;
    h.fornecMotor = !t.fornecMotor;
    h.tipoAcionador = !t.tipoAcionador;
    // The motor lists stay usable for every driver (an engine or turbine also has a maker and a
    // power); only "Sem Motor" has none.
    h.listasMotor = p.fornecMotor != FornecMotor::SemMotor;
    h.motorModelo = p.tipoAcionador != TipoAcionador::Eletrico && p.tipoAcionador != TipoAcionador::Nenhum;
    h.fornecLuva = e.linha.modelo != kOxragolt;
    h.luva = p.fornecLuva == FornecLuva::LuvaWQB;
    h.tamanhoEspacador = h.luva && p.comEspacador;
    h.materialProtetor = h.luva && p.comProtetor;
    h.base = !t.base;
    h.baseCampos = p.base != TipoBase::Sem;
    h.normaPintura = p.pintura == Pintura::Especial;
    h.vedacao = !t.vedacao;
    h.gaxeta = e.p2.vedacao == Vedacao::Gaxeta;
    h.selo = e.p2.vedacao == Vedacao::SeloMecanico;
    h.tipoSelo = h.selo && !t.tipoSelo;
    h.testesDesenhos = !t.testesDesenhos;
    h.pcq = e.p2.testes && !t.testesDesenhos;
    h.botaoDesenhos = e.p2.desenhos && !t.testesDesenhos;
    return h;
}

void aplicaProjetista(const QSqlDatabase& db, EstadoEscopo& e)
{
    if (!modoProjetista(e.linha.chave.numero) || !serieTravada(e.linha.modelo))
        return;
    e.p2.vedacao = Vedacao::SeloMecanico;
    e.p2.tipoSelo = TipoSelo::Padrao;
    seloCargaFichas(db, e);
}

// ---------------------------------------------------------------------------------------------
// The load

namespace {

// The catalogue's reads of a line's load whose values come from the line's own rows (its proposal,
// row and accessory rows), to be sent together: the pump's construction, the motor and coupling
// makers, the liquid's code; for a horizontal line also the unit standards, the packing executions,
// the motors at the line's synchronous speed (`sincrona`, else the driver row's), the motor's shaft
// of the stored coupling and the other accessories offered.
QList<db::Leitura> leiturasDaCarga(const LeituraDaLinha& lida, const LinhaEscopo& l, const LinhasGravadas& linhas, int sincrona,
                                   bool horizontal)
{
    QList<db::Leitura> r{leituraConstrutivos(l.modelo, l.tamanho), leituraFabricantesMotor(), leituraFabricantesLuva(false)};
    if (!l.liquido.isEmpty())
        r << leituraCodLiquido(l.liquido);
    if (!horizontal)
        return r;
    const auto ca = &LinhasGravadas::ca;
    // The makers of couplings with a spacer, for a maker's coupling stored with one.
    if (const auto luva = linhas.linha("LUVA ELASTICA");
        luva && mesmoCodigo(ca(*luva, 1), QStringLiteral("COM")) && mesmoCodigo(ca(*luva, 6), QStringLiteral("WQB")))
        r << leituraFabricantesLuva(true);
    if (lida.proposta && !lida.proposta->value(QStringLiteral("NOME_PADRAO_UNITARIO")).isNull())
        r << leituraPadroes();
    r << leituraExecucoesGaxeta(l.modelo) << leituraOutrosAcessorios(QStringLiteral("H"));
    if (const auto acionador = linhas.linha("ACIONADOR")) {
        const QString rotacao = sincrona > 0 ? QString::number(sincrona) : ca(*acionador, 12);
        if (const std::optional<double> n = paraNumero(rotacao))
            r << leituraMotoresNaRotacao(*n);
        if (const auto luva = linhas.linha("LUVA ELASTICA")) {
            // The stored motor, as the load puts it on the page.
            FiltroLuva f;
            f.fabricante = ca(*luva, 5);
            f.motor = {rotacao,        l.frequencia,      ca(*acionador, 2), numeroMostrado(ca(*acionador, 9)), ca(*acionador, 4),
                       ca(*acionador, 1), ca(*acionador, 8), ca(*acionador, 7), ca(*acionador, 3)};
            f.rotacaoSincrona = sincrona;
            if (const std::optional<db::Leitura> eixo = leituraEixoMotor(f))
                r << *eixo;
        }
    }
    return r;
}

// The read of the catalogue's weights of the line's stored coupling and base (not kept: the
// accessories' table is not the catalogue's); none when neither has a code.
std::optional<db::Leitura> leituraPesos(const LinhasGravadas& linhas)
{
    QVariantList codigos;
    QStringList marcas;
    for (const char* chave : {"LUVA ELASTICA", "BASE"})
        if (const auto r = linhas.linha(chave); r && !db::text(*r, QStringLiteral("CODIGO_SYMIX")).isEmpty()) {
            codigos << db::text(*r, QStringLiteral("CODIGO_SYMIX"));
            marcas << QStringLiteral("?");
        }
    if (codigos.isEmpty())
        return std::nullopt;
    return db::Leitura{QStringLiteral("SELECT COD_SYMIX, ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX IN (%1)")
                           .arg(marcas.join(QStringLiteral(", "))),
                       codigos, false};
}

// The catalogue's reads of the load whose values come from the rows of leiturasDaCarga's (kept by
// now): the stored coupling's models after the motor's shaft, the seal's sheet after the liquid's
// code, the packing's text after the packing executions. `e` is the page with the stored motor.
QList<db::Leitura> leiturasDepois(const QSqlDatabase& db, const EstadoEscopo& e, const LinhasGravadas& linhas,
                                  const std::optional<QSqlRecord>& horizontal)
{
    QList<db::Leitura> r;
    const auto ca = &LinhasGravadas::ca;
    if (const auto luva = linhas.linha("LUVA ELASTICA")) {
        EstadoEscopo comLuva = e;
        comLuva.p1.luvaFabricante = ca(*luva, 5);
        comLuva.p1.comEspacador = mesmoCodigo(ca(*luva, 1), QStringLiteral("COM"));
        if (luvaCompleta(comLuva))
            if (const std::optional<db::Leitura> modelos = leituraModelosLuva(db, filtroLuva(comLuva)))
                r << *modelos;
    }
    if (const auto selo = linhas.linha("SELO MECANICO"); selo && mesmoCodigo(ca(*selo, 7), QStringLiteral("PADRÃO")))
        if (const std::optional<int> cod = lerInteiro(e.linha.codLiquido))
            r << leituraFichaSelo(*cod);
    // The packing's text, of the execution and sealing the HORIZONTAL row (else the page) gives.
    QString execucao = e.p2.execucaoGaxeta;
    bool gaxeta = e.p2.vedacao == Vedacao::Gaxeta && !linhas.linha("SELO MECANICO");
    if (horizontal) {
        gaxeta = mesmoCodigo(db::text(*horizontal, QStringLiteral("VEDACAO_GAXETA_HOR")), QStringLiteral("G"));
        const QString guardada = db::text(*horizontal, QStringLiteral("VEDACAO_GAXETA_EXEC_HOR")).trimmed();
        if (!guardada.isEmpty())
            execucao = guardada;
    }
    if (gaxeta)
        if (const std::optional<int> n = lerInteiro(execucao))
            r << leituraTextoGaxeta(e.linha.modelo, *n);
    return r;
}

} // namespace

Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha)
{
    Carga c;
    c.estado = estadoInicial();
    EstadoEscopo& e = c.estado;
    LinhaEscopo& l = e.linha;
    Pagina1& p = e.p1;
    Pagina2& q = e.p2;
    l.chave = {numero, versao, linha, {}};

    // The line's own rows, read together: its proposal, its row, its HORIZONTAL row, its accessory
    // rows by key word.
    const LeituraDaLinha lida = leLinhaDaPagina(db, l.chave, formaDaLinha(db, QStringLiteral("H")));
    exigeLeituraDaLinha(db, autor, l.chave, lida, l.cliente, l.moeda);
    e.lido = lida.lido;

    const QSqlRecord lp = leLinhaProposta(lida.linha, l.chave);
    l.tipoSelecao = db::text(lp, QStringLiteral("TIPO_SELECAO")).trimmed();
    if (foraDoVortiga(lp)) {
        c.resultado = ResultadoCarga::ForaDoVortiga;
        c.aviso = avisoForaDoVortiga();
        return c;
    }
    auto numeroGuardado = [&](const char* col) { return numeroDaLinha(lp, col, l.chave); };
    l.tag = db::text(lp, QStringLiteral("TAG"));
    l.qtdBombas = textoNumero(lp.value(QStringLiteral("QTD_BOMBAS")));
    l.modelo = db::text(lp, QStringLiteral("MODELO"));
    l.tamanho = db::text(lp, QStringLiteral("TAMANHO"));
    l.temperatura = static_cast<int>(std::trunc(numeroGuardado("TEMPERATURA_OPERACAO").value_or(0)));
    l.chave.tipoDatasheet = db::text(lp, QStringLiteral("TIPO_DATASHEET")).trimmed();
    l.combMatl = db::text(lp, QStringLiteral("COMB_MATLS"));
    l.roscadaFlangeada = db::text(lp, QStringLiteral("ROSCADA_FLANGEADA"));
    l.frequencia = db::text(lp, QStringLiteral("FREQUENCIA")).trimmed();
    l.liquido = db::text(lp, QStringLiteral("LIQUIDO_BOMBEAR"));

    // The line's accessory rows by key word.
    const LinhasGravadas linhas(lida.acessorios);
    auto linhaDe = [&](const char* chave) { return linhas.linha(chave); };
    const auto ca = &LinhasGravadas::ca;

    // What the load reads of the catalogue with values from the rows just read goes together in one
    // round trip (kept for the session, so that a line loaded again reads none of it), with the
    // catalogue's weights of the stored coupling and base.
    const bool horizontal = l.chave.tipoDatasheet == QLatin1String("H") && !linhaDePacote(l.chave.tipoDatasheet, l.modelo);
    QList<db::Leitura> leituras = leiturasDaCarga(
        lida, l, linhas,
        horizontal ? rotacaoSincrona(l.frequencia, static_cast<int>(std::trunc(numeroGuardado("ROTACAO_NOMINAL").value_or(0))),
                                     p.rotacaoSincrona)
                   : 0,
        horizontal);
    const std::optional<db::Leitura> leituraDosPesos = horizontal ? leituraPesos(linhas) : std::nullopt;
    if (leituraDosPesos)
        leituras << *leituraDosPesos;
    const std::vector<db::Linhas> lidas = db::leJuntos(db, leituras);
    const db::Linhas construtivos = le(db, leituraConstrutivos(l.modelo, l.tamanho));
    if (!construtivos.empty()) {
        const QSqlRecord* const cons = &construtivos.front();
        l.comprEspacador = cons->value(QStringLiteral("COMPR_ESPACADOR")).toInt();
        l.diamEixoCon = cons->value(QStringLiteral("DIAM_EIXO_CON")).toInt();
        l.suporteMancal = db::text(*cons, QStringLiteral("SUPORTE_MANCAL"));
        l.codSymixPnt2 = db::text(*cons, QStringLiteral("COD_SYMIX_PNT2"));
        l.codSymixPnt3 = db::text(*cons, QStringLiteral("COD_SYMIX_PNT3"));
    }

    // The horizontal load.
    seleciona_Fabricante(db, p);
    if (l.modelo != kOxragolt) {
        p.fornecLuva = FornecLuva::LuvaWQB;
        q.vedacao = Vedacao::Gaxeta;
    } else {
        p.fornecLuva = FornecLuva::SemLuva;
        q.vedacao = Vedacao::SeloMecanico;
    }
    habilitaLuva(&db, e);
    e.linhaCarregada = l.chave.tipoDatasheet == QLatin1String("H");
    // As the coupling's choices give it back when the line is read again, so that the first save of
    // a line writes what every later untouched save writes.
    p.tamanhoEspacador = espacadorProposto(p, l.comprEspacador);
    if (!l.liquido.isEmpty())
        if (const db::Linhas cod = le(db, leituraCodLiquido(l.liquido)); !cod.empty())
            l.codLiquido = cod.front().value(0).toString();
    if (!e.linhaCarregada) {
        c.resultado = ResultadoCarga::OutraFamilia;
        c.aviso = Mensagem("TipoDataSheet não é Horizontal.");
        return c;
    }
    if (linhaDePacote(l.chave.tipoDatasheet, l.modelo)) {
        e.linhaCarregada = false;
        c.resultado = ResultadoCarga::Pacote;
        c.aviso = avisoPacote(linha);
        return c;
    }

    const double absorvida = numeroGuardado("POTENCIA_ABSORVIDA_NOMINAL").value_or(0);
    l.potenciaConsumida = lp.value(QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL")).isNull() ? QString() : numero::mostra(absorvida);
    l.rotacaoNominal = static_cast<int>(std::trunc(numeroGuardado("ROTACAO_NOMINAL").value_or(0)));
    l.motorRecomendado = textoNumero(lp.value(QStringLiteral("MOTOR_RECOMENDADO")));
    l.potenciaRecomendada = numeroGuardado("MOTOR_RECOMENDADO").value_or(0);
    p.potenciaConsumida = l.potenciaConsumida;
    p.rotacaoNominal = l.rotacaoNominal;
    p.frequencia = l.frequencia;
    p.rotacaoSincrona = rotacaoSincrona(l.frequencia, l.rotacaoNominal, p.rotacaoSincrona);
    p.rotacao = p.rotacaoSincrona ? QString::number(p.rotacaoSincrona) : QString();
    p.potenciaRecomendada = l.potenciaRecomendada;
    p.potenciasDaLinha = motor::potenciasDaProposta(db, lida.proposta);
    l.unidades = unidadesGuardadas(padraoDaProposta(db, lida.proposta));

    // The catalogue's weights of the stored coupling and base, read with the catalogue above.
    QHash<QString, QVariant> pesos;
    if (leituraDosPesos)
        for (const QSqlRecord& r : lidas.back())
            if (!pesos.contains(r.value(0).toString()))
                pesos.insert(r.value(0).toString(), r.value(1));

    execucoesEGaxeta(db, e, linhaDe("GAXETA"));
    // A line saved before has its "BOMBA" row (every save writes it): there a missing row is a choice
    // that writes none ("Sem Motor", "Sem Luva", base "Sem"). A line never saved keeps the opening
    // choices.
    const bool gravadaAntes = linhaDe("BOMBA").has_value();

    if (const auto r = linhaDe("ACIONADOR")) {
        p.fornecMotor = fornecMotorDe<FornecMotor>(ca(*r, 6));
        limpaMotor(&db, e);
        p.tipoAcionador = acionadorDe<TipoAcionador>(ca(*r, 5));
        limpaAcionador(p);
        p.motorModelo = p.fornecMotor != FornecMotor::SemMotor && p.tipoAcionador != TipoAcionador::Eletrico
                            ? db::text(*r, QStringLiteral("DESCRICAO"))
                            : QString();
        // The speed the row stored is shown and saved again as it stands; the lists are those of the
        // line's synchronous speed (filtroMotor).
        p.rotacao = ca(*r, 12);
        p.fabricante = ca(*r, 2);
        garanteNaLista(p.fabricantes, p.fabricante);
        if (cheio({&p.frequencia, &p.fabricante}))
            p.potencias = potenciasMotor(db, filtroMotor(p), p.potenciasDaLinha.noCatalogoTexto(p.potenciaConsumida),
                                         p.potenciasDaLinha.noCatalogo(p.potenciaRecomendada))
                              .potencias;
        p.potencia = numeroMostrado(ca(*r, 9));
        auto lista = [&](ColunaMotor col, QStringList& itens, QString& valor, const QString& guardado, bool carrega) {
            if (carrega)
                itens = listaMotor(db, col, filtroMotor(p));
            valor = guardado;
            garanteNaLista(itens, valor);
        };
        if (!p.potencia.isEmpty())
            garanteNaLista(p.potencias, p.potencia);
        lista(ColunaMotor::Protecao, p.protecoes, p.protecao, ca(*r, 4), cheio({&p.potencia, &p.frequencia, &p.fabricante}));
        lista(ColunaMotor::Carcaca, p.carcacas, p.carcaca, ca(*r, 1),
              cheio({&p.potencia, &p.frequencia, &p.fabricante, &p.protecao}));
        lista(ColunaMotor::Voltagem, p.voltagens, p.voltagem, ca(*r, 8),
              cheio({&p.potencia, &p.frequencia, &p.fabricante, &p.protecao, &p.carcaca}));
        lista(ColunaMotor::Isolacao, p.isolacoes, p.isolacao, ca(*r, 7),
              cheio({&p.potencia, &p.frequencia, &p.fabricante, &p.protecao, &p.carcaca, &p.voltagem}));
        lista(ColunaMotor::Forma, p.formas, p.forma, ca(*r, 3),
              cheio({&p.potencia, &p.frequencia, &p.fabricante, &p.protecao, &p.carcaca, &p.voltagem, &p.isolacao}));
        // The code is the stored one.
        p.codSymixMotor = p.fornecMotor == FornecMotor::MotorWQB ? db::text(*r, QStringLiteral("CODIGO_SYMIX")) : QString();
        lembraMotor(p);
        // A weight stored empty stays so while no motor is chosen to give one.
        if (!ca(*r, 13).isEmpty())
            p.pesoMotor = numeroMostrado(ca(*r, 13));
        else
            p.pesoMotor = p.codSymixMotor.isEmpty() ? QString() : QStringLiteral("0");
        p.numPolos = ca(*r, 11);
        p.classArea = ca(*r, 14);
    } else if (gravadaAntes) {
        p.fornecMotor = FornecMotor::SemMotor;
        limpaMotor(&db, e);
        p.codSymixMotor.clear();
    }

    // The reads whose values come from the rows of those above (the coupling models after the
    // motor's shaft, the seal's sheet after the liquid's code, the packing's text after the
    // executions), together.
    if (const QList<db::Leitura> depois = leiturasDepois(db, e, linhas, lida.familia); !depois.isEmpty())
        db::leJuntos(db, depois);

    if (const auto r = linhaDe("LUVA ELASTICA")) {
        const QString ca6 = ca(*r, 6);
        p.fornecLuva = mesmoCodigo(ca6, QStringLiteral("WQB"))       ? FornecLuva::LuvaWQB
                       : mesmoCodigo(ca6, QStringLiteral("CLIENTE")) ? FornecLuva::LuvaCliente
                                                                     : FornecLuva::SemLuva;
        habilitaLuva(&db, e);
        p.comEspacador = mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
        cargaLuvFabr(&db, e);
        // The spacer length the line stored, typed or the pump's, is shown again and kept.
        if (p.comEspacador && p.fornecLuva == FornecLuva::LuvaWQB && !ca(*r, 7).trimmed().isEmpty())
            p.tamanhoEspacador = numeroMostrado(ca(*r, 7));
        // The client's coupling is stored without a guard attribute: its guard is the line's own
        // "PROTETOR" row, so a reload and save neither adds nor drops one.
        if (ca(*r, 2).isEmpty() && p.fornecLuva != FornecLuva::LuvaWQB)
            p.comProtetor = linhaDe("PROTETOR").has_value();
        else
            p.comProtetor = !mesmoCodigo(ca(*r, 2), QStringLiteral("SEM"));
        p.materialProtetor = ca(*r, 4);
        p.luvaFabricante = ca(*r, 5);
        if (luvaCompleta(e))
            p.luvaModelos = modelosLuva(db, filtroLuva(e));
        const QString modelo = ca(*r, 3);
        const QString codigo = db::text(*r, QStringLiteral("CODIGO_SYMIX"));
        if (p.fornecLuva == FornecLuva::LuvaWQB && !modelo.isEmpty()) {
            const bool naLista = std::any_of(p.luvaModelos.begin(), p.luvaModelos.end(),
                                             [&](const ModeloLuva& m) { return m.modelo == modelo; });
            if (!naLista && !codigo.isEmpty())
                p.luvaModelos.push_back({modelo, codigo}); // the stored coupling, shown with its code
            p.luvaModelo = modelo;
            // The stored code and its weight; the model's in the list without one.
            if (!codigo.isEmpty()) {
                p.codSymixLuva = codigo;
                p.pesoLuva = pesoDaLuva(pesos.value(codigo));
            } else {
                pesoLuvaDoModelo(db, p);
            }
            if (!p.luvaFabricante.isEmpty())
                garanteNaLista(p.luvaFabricantes, p.luvaFabricante);
        }
    } else if (gravadaAntes) {
        p.fornecLuva = FornecLuva::SemLuva;
        habilitaLuva(&db, e);
    }

    if (const auto r = linhaDe("BASE")) {
        p.base = baseDe(ca(*r, 1));
        if (p.base != TipoBase::Sem) {
            p.codSymixBase = db::text(*r, QStringLiteral("CODIGO_SYMIX"));
            // The weight the line stored (typed or the catalogue's); the catalogue's for a row without one.
            if (!ca(*r, 2).trimmed().isEmpty()) {
                p.pesoBase = numeroMostrado(ca(*r, 2));
            } else {
                const auto a = pesos.constFind(p.codSymixBase);
                const std::optional<double> peso = a != pesos.constEnd() ? paraNumero(a->toString()) : std::nullopt;
                // Without a base of the catalogue, nothing to give one: it stays empty.
                p.pesoBase = peso ? pesoUmaCasa(*peso) : p.codSymixBase.isEmpty() ? QString() : QStringLiteral("0");
            }
        } else {
            selecionaBase(&db, e, nullptr);
        }
        p.baseDescricao = db::text(*r, QStringLiteral("DESCRICAO"));
    } else if (gravadaAntes) {
        p.base = TipoBase::Sem;
        selecionaBase(&db, e, nullptr);
    }

    if (const auto r = linhaDe("SELO MECANICO")) {
        q.vedacao = Vedacao::SeloMecanico;
        q.codApiSelo = ca(*r, 1);
        q.fabricanteSelo = ca(*r, 2);
        q.tipoSeloTexto = ca(*r, 3);
        q.planoApiSelo = ca(*r, 4);
        q.materialSelo = ca(*r, 5);
        q.fichaTecSelo = ca(*r, 6);
        q.codSymixSelo = db::text(*r, QStringLiteral("CODIGO_SYMIX"));
        if (mesmoCodigo(ca(*r, 7), QStringLiteral("ESPECIAL")))
            q.tipoSelo = TipoSelo::Especial;
        else if (mesmoCodigo(ca(*r, 7), QStringLiteral("PADRÃO")))
            q.tipoSelo = TipoSelo::Padrao;
        if (q.tipoSelo == TipoSelo::Padrao && !l.codLiquido.isEmpty())
            q.fichas = fichasSelo(db, l.codLiquido, l.modelo, l.temperatura);
        garanteNaLista(q.fichas, q.fichaTecSelo);
    }
    if (const auto r = linhaDe("MANOMETRO"))
        q.manometro = instrumentoDe(ca(*r, 1));
    if (const auto r = linhaDe("MANOVACUOMETRO"))
        q.manovacuometro = instrumentoDe(ca(*r, 1));
    if (const auto r = linhaDe("TESTES E ENSAIOS"))
        q.testes = mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
    if (const auto r = linhaDe("DESENHOS"))
        q.desenhos = mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
    if (const auto r = linhaDe("SUPMONTAGEM"))
        q.supervisao = mesmoCodigo(ca(*r, 1), QStringLiteral("INCLUSO"));
    leOutros(linhas, q.outros);

    // The packing executions again, the packing text, then the columns of the HORIZONTAL row.
    execucoesEGaxeta(db, e, linhaDe("GAXETA"));
    const std::optional<QSqlRecord>& h = lida.familia;
    if (h) {
        const QString pintura = db::text(*h, QStringLiteral("PINTURA"));
        if (mesmoCodigo(pintura, QStringLiteral("P")))
            p.pintura = Pintura::Padrao;
        else if (mesmoCodigo(pintura, QStringLiteral("E")))
            p.pintura = Pintura::Especial;
        p.normaPintura = db::text(*h, QStringLiteral("PINTURA_NORMA_HOR"));
        p.codSymixBomba = db::text(*h, QStringLiteral("COD_SYMIX_HOR"));
        q.vedacao = mesmoCodigo(db::text(*h, QStringLiteral("VEDACAO_GAXETA_HOR")), QStringLiteral("G")) ? Vedacao::Gaxeta
                                                                                                           : Vedacao::SeloMecanico;
        q.materialGaxeta = db::text(*h, QStringLiteral("GAXETA_MAT_HOR")).trimmed();
        const QString execucao = db::text(*h, QStringLiteral("VEDACAO_GAXETA_EXEC_HOR")).trimmed();
        if (!execucao.isEmpty() || q.vedacao == Vedacao::SeloMecanico)
            q.execucaoGaxeta = execucao;
        q.liqExtVedacao = mesmoCodigo(db::text(*h, QStringLiteral("VEDACAO_LIQ_EXT_HOR")), QStringLiteral("S"));
        // The external liquids' figures in the units of the proposal's standard.
        const std::pair<const char*, const UnidadeGuardada*> liquidos[] = {
            {"VEDACAO_VAZAO_HOR", &l.unidades.vazaoLiquido},
            {"VEDACAO_PRESSAO_HOR", &l.unidades.pressao},
            {"LIQ_REFRIG_BOMBA_VAZAO", &l.unidades.vazaoLiquido},
            {"LIQ_REFRIG_BOMBA_PRESSAO", &l.unidades.pressao}};
        QString* const textos[] = {&q.vedacaoVazao, &q.vedacaoPressao, &q.liqRefrigVazao, &q.liqRefrigPressao};
        for (size_t i = 0; i < std::size(liquidos); ++i) {
            const QVariant v = h->value(QLatin1String(liquidos[i].first));
            const std::optional<double> n = paraNumero(textoNumero(v));
            if (n || v.toString().trimmed().isEmpty()) {
                q.liquidosCarregados[i] = carregaFigura(*liquidos[i].second, n);
                *textos[i] = q.liquidosCarregados[i].mostrado;
            } else {
                // A stored text that is no number is shown as it stands (and refused by name at a save).
                *textos[i] = textoMostrado(v);
            }
        }
    }
    if (q.vedacao == Vedacao::Gaxeta && !q.execucaoGaxeta.trimmed().isEmpty())
        q.textoGaxeta = textoGaxeta(db, l.modelo, q.execucaoGaxeta);
    if (p.pintura == Pintura::Padrao)
        p.normaPintura.clear();
    q.outrosOferecidos = outrosAcessorios(db);
    return c;
}

void gravaNaSessao(const LinhaEscopo& l, Sessao& s)
{
    s.Num_Proposta_Atual = l.chave.numero;
    s.Versao_Proposta_Atual = l.chave.versao;
    s.Linha_Proposta_Atual = l.chave.linha > 0 ? QString::number(l.chave.linha) : QString();
    s.Tipo_Datasheet_Atual = l.chave.tipoDatasheet;
    s.Modelo_Atual = l.modelo;
    s.Tamanho_Atual = l.tamanho;
    s.Temperatura_Atual = QString::number(l.temperatura);
    s.Comb_Matl_Atual = l.combMatl;
    s.Roscada_Flangeada_Atual = l.roscadaFlangeada;
    s.Frequencia_Atual = l.frequencia;
    s.Moeda_Proposta = l.moeda;
    s.Suporte_Mancal_Atual = l.suporteMancal;
    s.Cod_Liquido_Atual = l.codLiquido;
    s.Qtd_Bombas_Atual = l.qtdBombas;
    s.Tag_Atual = l.tag;
}

} // namespace vortiga::escopo
