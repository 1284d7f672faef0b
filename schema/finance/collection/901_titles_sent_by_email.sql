-- Whether a title's boleto or invoice went out by e-mail ('S' once the
-- client's message was accepted by the server, 'N' before) and the day of
-- that send. Titles already in the table start as never sent.
ALTER TABLE CLITITULOS
    ADD TI_ENVIADOPOREMAIL             VARCHAR(1) DEFAULT 'N',
    ADD TI_DATAENVIO                   DATE;
UPDATE CLITITULOS SET TI_ENVIADOPOREMAIL = 'N' WHERE TI_ENVIADOPOREMAIL IS NULL;
