// Calls the registration of lap_counter; finish_line, also declared, gets no call.
void register_racing_types() {
    register_lap_counter_type();
}
